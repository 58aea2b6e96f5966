/*
 * Keeps the catalogue of list windows to be timed and drives one of them through a query. Each
 * entry holds a maker, a step that sets the filters, the names of its button and grid, and where
 * needed an edition and a row counter. ShownListWindow makes the window, waits until it is on
 * screen, sets the filters and then watches the grid's viewport; queryUntilPainted clicks the
 * button and runs the event loop until a paint arrives. The entry's edition must be open before
 * its window is made. An unknown name, a missing button or grid, or a wait that lasts too long
 * ends in die.
 */
#include "ListWindows.h"

#include "PlainSqlite.h"
#include "ShopData.h"
#include "accounts/LedgerQueryWindow.h"
#include "data/EditionProfile.h"
#include "edition12/StatisticsWindow.h"
#include "edition14/OrderQueryWindow.h"
#include "edition14/StatisticsReports.h"
#include "edition14/StatisticsWindow.h"
#include "edition14/StockViewWindow.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/WindowSeam.h"
#include "purchasing/PurchaseActions.h"
#include "purchasing/PurchaseListWindow.h"
#include "returns/ReturnActions.h"
#include "sales/OrderQueryWindow.h"
#include "statistics/StatisticsReports.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockViewWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QWindow>
#include <algorithm>

namespace bench {

class PaintCounter : public QObject {
public:
    using QObject::QObject;
    // Set back to 0 by queryUntilPainted before each click; any value above 0 means that the grid
    // was painted since.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the event still reaches the viewport and the grid
        // really paints.
        return QObject::eventFilter(watched, event);
    }
};

namespace {

// Used for the date boxes and for the row counters of the statistics kinds, so both cover the same
// days.
const QDate widestFirstDay(2000, 1, 1);
const QDate widestLastDay(2100, 12, 31);
// Limit for each single wait in processUntil, in milliseconds: two minutes.
constexpr int paintTimeoutMs = 120'000;

// Returns a maker, not a window, so the catalogue can be built before any shop is open and one
// entry can open its window several times.
template <class Window> std::function<std::unique_ptr<QDialog>()> made() {
    return [] { return std::unique_ptr<QDialog>(platform::createWindow<Window>()); };
}

std::function<std::unique_ptr<QDialog>()> registered(const QString& action) {
    return [action] {
        // The static belongs to the lambda's body and is shared by every maker returned here, so
        // the comma expression registers both groups once, when the first such window is made.
        static const bool once =
            (purchasing::registerPurchaseWindows(), returns::registerReturnWindows(), true);
        (void)once;
        return platform::makeRegisteredWindow(action, nullptr);
    };
}

void pickNamedCombo(QDialog& window, const char* name, const QString& text) {
    auto* combo = window.findChild<QComboBox*>(QString::fromUtf8(name));
    // Stops with the box's name, which tells more than a crash on a null pointer would.
    if (combo == nullptr)
        die(name);
    pickComboItem(*combo, text);
}

void setDays(QDialog& window, const QDate& first, const QDate& last) {
    window.findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(first);
    window.findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(last);
}

template <class Window = sales::OrderQueryWindow>
ListWindowKind orderQuery(const char* name, const QDate& first, const QDate& last) {
    // Gives only name, maker and selection; button, grid and edition keep the defaults of
    // ListWindowKind.
    return {name, made<Window>(), [first, last](QDialog& window) { setDays(window, first, last); }};
}

// Edition 1.4's order query on the installation of an older edition; in statement
// mode (对账单选择框 ticked, the customer box left empty) it lists the items of every
// unsettled order.
ListWindowKind edition14OrderQuery(const char* name, const QDate& first, const QDate& last,
                                   bool statement = false, const QString& edition = edition14) {
    ListWindowKind kind{
        name, made<edition14::OrderQueryWindow>(), [first, last, statement](QDialog& window) {
            // click() is used instead of setChecked() because it also emits clicked, as a user's
            // tick does.
            if (statement)
                window.findChild<QAbstractButton*>(QStringLiteral("对账单选择框"))->click();
            setDays(window, first, last);
        }};
    kind.edition = edition;
    return kind;
}

// A report of the statistics window of an edition over all days, every filter
// box empty; its rows counted by the edition's builders.
template <class Window>
ListWindowKind statisticsKind(std::string name, const QString& report, const QString& edition,
                              std::function<statistics::ReportBuilders()> builders) {
    ListWindowKind kind{
        std::move(name),
        made<Window>(),
        [report](QDialog& window) {
            // The report is picked first because that fills the filter box, which is emptied
            // afterwards. In the other order the filter would be set again.
            pickNamedCombo(window, "搜索条件组合框", report);
            // The kind fills the filter box with its list, the first
            // item showing: emptied, as for every customer.
            window.findChild<QComboBox*>(QStringLiteral("客户组合框"))->setEditText(QString());
            setWidestDays(window);
        },
        QStringLiteral("开始查询按钮"),
        QStringLiteral("高级表格1"),
        [report, builders] {
            // The layout is looked up at the time of counting, not while the catalogue is built.
            // The report must be a known one, since the result is dereferenced.
            const data::ReportKind reportKind = data::findReportLayout(report)->kind;
            // Builds the rows apart from the window over the widest days with no filter, the same
            // selection as above, and returns how many there are.
            return int(builders().build({reportKind, widestFirstDay, widestLastDay, {}}).size());
        }};
    kind.edition = edition;
    if (const data::EditionProfile* profile = data::findEditionProfile(edition)) {
        const auto& reports = profile->statistics.reports;
        const auto layout = std::find_if(reports.cbegin(), reports.cend(),
                                         [&](const auto& each) { return each.text == report; });
        // True only if the profile has this report and its layout does not set the row count. The
        // benchmark then closes and reopens the window once the grid has grown too long.
        kind.growsEveryRun = layout != reports.cend() && !layout->setsRowCount;
    }
    return kind;
}

// Edition 1.4's stock view of the products, on the installation of an edition.
ListWindowKind edition14StockView(const char* name, const QString& search,
                                  const QString& edition = edition22) {
    ListWindowKind kind{
        name, made<edition14::StockViewWindow>(),
        [search](QDialog& window) {
            // The category is chosen before the search text is entered; an empty text leaves the
            // products unfiltered.
            pickNamedCombo(window, "分类组合框", QStringLiteral("成品"));
            window.findChild<QLineEdit*>(QStringLiteral("内容编辑框"))->setText(search);
        },
        QStringLiteral("查询按钮"), QStringLiteral("库存超级列表框")};
    kind.edition = edition;
    return kind;
}

ListWindowKind ledger(const char* name, const char* kind) {
    // The closure keeps the pointer and not a copy of the text, so `kind` must outlive the
    // catalogue, as a string literal does.
    return {name, made<accounts::LedgerQueryWindow>(), [kind](QDialog& window) {
                setWidestDays(window);
                pickNamedCombo(window, "搜索条件组合框", QString::fromUtf8(kind));
            }};
}

statistics::ReportBuilders edition14Builders() {
    statistics::ReportBuilders builders;
    edition14::useEdition14ReportBuilders(builders);
    return builders;
}

statistics::ReportBuilders edition12Builders() {
    // Starts from 1.4's builders and lays 1.2's over them, so the calls must keep this order.
    statistics::ReportBuilders builders = edition14Builders();
    edition12::useEdition12ReportBuilders(builders);
    return builders;
}

// Edition 1.2 runs 1.4's windows on its own profile, its own statistics window.
void addEdition12Kinds(std::vector<ListWindowKind>& kinds, const QDate& yearStart,
                       const QDate& yearEnd) {
    // Without a 1.2 profile none of its windows enter the catalogue, and the rest is unaffected.
    const data::EditionProfile* profile = data::findEditionProfile(edition12);
    if (profile == nullptr)
        return;
    kinds.push_back(edition14OrderQuery("Edition12/OrderQuery/AllYears", widestFirstDay,
                                        widestLastDay, false, edition12));
    kinds.push_back(
        edition14OrderQuery("Edition12/Statement/Year", yearStart, yearEnd, true, edition12));
    kinds.push_back(edition14StockView("Edition12/StockView/Products", QString(), edition12));
    // Kind 1 is 1.4's builder on 1.2's colour band, kind 4 1.2's own builder, kind 6
    // 1.4's builder reading ten item rows; all in 1.2's window.
    for (const int k : {1, 4, 6}) {
        // Kinds are numbered from 1 and the list from 0, so kind 4 is value(3). An index past the
        // end gives an empty text instead of a crash.
        kinds.push_back(statisticsKind<edition12::StatisticsWindow>(
            "Edition12/Statistics/Kind" + std::to_string(k),
            profile->statistics.offeredKinds.value(k - 1), edition12, edition12Builders));
    }
}

std::vector<ListWindowKind> makeKinds() {
    // Must stay the same expression as in orderQueryFloor, which picks the floor's rows for the
    // Day, Month and Year names.
    const QDate worked = platform::toDateTime(ShopNames::date(shopYears() * 365 / 2)).date();
    // Each name is also the key by which listFloor finds the counterpart, so a renamed or new
    // entry needs the same change there.
    std::vector<ListWindowKind> kinds{
        orderQuery("OrderQuery/Day", worked, worked),
        orderQuery("OrderQuery/Month", QDate(worked.year(), worked.month(), 1),
                   QDate(worked.year(), worked.month(), worked.daysInMonth())),
        orderQuery("OrderQuery/Year", QDate(worked.year(), 1, 1), QDate(worked.year(), 12, 31)),
        orderQuery("OrderQuery/AllYears", widestFirstDay, widestLastDay),
        // Edition 1.4's order query lists through its 2.2 routine on the shop's orders.
        orderQuery<edition14::OrderQueryWindow>("OrderQuery/Edition14AllYears", widestFirstDay,
                                                widestLastDay),
        {"PurchaseListWindow/AllYears", registered(purchasing::purchaseListAction), setWidestDays},
        {"ReturnQueryWindow/AllYears", registered(returns::returnQueryAction), setWidestDays},
        ledger("LedgerQueryWindow/Receivables", "应收账款"),
        ledger("LedgerQueryWindow/Payables", "应付账款"),
        ledger("LedgerQueryWindow/Journal", "现金银行日记账"),
        {"StockViewWindow/AllProducts", made<stock::StockViewWindow>(),
         [](QDialog& window) { pickNamedCombo(window, "分类组合框", QStringLiteral("成品")); },
         QStringLiteral("查询按钮"), QStringLiteral("订单高级表格")},
        // Edition 1.4's stock view lists the same products into its list view.
        edition14StockView("StockViewWindow/Edition14AllProducts", QString()),
        edition14StockView("StockViewWindow/Edition14Search", stockSearchText),
    };
    const QDate yearStart(worked.year(), 1, 1), yearEnd(worked.year(), 12, 31);
    kinds.push_back(edition14OrderQuery("Edition14/OrderQuery/Day", worked, worked));
    kinds.push_back(edition14OrderQuery("Edition14/OrderQuery/Year", yearStart, yearEnd));
    kinds.push_back(
        edition14OrderQuery("Edition14/OrderQuery/AllYears", widestFirstDay, widestLastDay));
    kinds.push_back(edition14OrderQuery("Edition14/Statement/Year", yearStart, yearEnd, true));
    kinds.push_back(edition14StockView("Edition14/StockView/Products", QString(), edition14));
    kinds.push_back(edition14StockView("Edition14/StockView/Search", stockSearchText, edition14));
    // 2.2's return query and purchase list on edition 1.4's data.
    for (const auto& [name, action] :
         {std::pair{"Edition14/ReturnQuery/AllYears", &returns::returnQueryAction},
          std::pair{"Edition14/PurchaseList/AllYears", &purchasing::purchaseListAction}}) {
        ListWindowKind kind{name, registered(*action), setWidestDays};
        // Set after the braces because the entry above leaves the edition at its default.
        kind.edition = edition14;
        kinds.push_back(std::move(kind));
    }
    // The name carries the report's own text, so every report offered by 2.2 needs a floor under
    // that same text.
    for (const QString& report : data::edition22Profile().statistics.offeredKinds)
        kinds.push_back(statisticsKind<statistics::StatisticsWindow>(
            "StatisticsWindow/" + report.toStdString(), report, edition22,
            [] { return statistics::ReportBuilders(); }));
    const QStringList edition14Kinds = data::edition14Profile().statistics.offeredKinds;
    // The names count from 1 in the order the edition offers its reports, so reordering the
    // offered kinds would pair a window with another report's floor.
    for (int k = 0; k < edition14Kinds.size(); ++k)
        kinds.push_back(statisticsKind<edition14::StatisticsWindow>(
            "Edition14/Statistics/Kind" + std::to_string(k + 1), edition14Kinds[k], edition14,
            edition14Builders));
    addEdition12Kinds(kinds, yearStart, yearEnd);
    return kinds;
}

// Polls a condition while events keep flowing. The condition is tested before the deadline, so one
// that is already met returns without handling any event.
void processUntil(const std::function<bool()>& done, const char* what) {
    const QDeadlineTimer deadline(paintTimeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            die(what);
        // Does not wait when nothing is pending and works at most about 5 ms at a time, so the
        // condition is looked at often and a paint is noticed soon after it happens.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

const std::vector<ListWindowKind>& listWindowKinds() {
    // Built at the first call and never changed, so references to its entries stay valid until the
    // program ends.
    static const std::vector<ListWindowKind> kinds = makeKinds();
    return kinds;
}

const ListWindowKind& listWindowKind(const std::string& name) {
    for (const ListWindowKind& kind : listWindowKinds())
        if (kind.name == name)
            return kind;
    // Reached only for an unknown name. No value is returned, which relies on die not coming back.
    die(name.c_str());
}

void pickComboItem(QComboBox& combo, const QString& text) {
    const int index = combo.findText(text);
    if (index < 0)
        die(qPrintable(text));
    combo.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand for windows that listen to it.
    emit combo.activated(index);
}

void setWidestDays(QDialog& window) {
    window.findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(widestFirstDay);
    window.findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(widestLastDay);
}

ShownListWindow::ShownListWindow(const ListWindowKind& kind) : window_(kind.make()) {
    // Both widgets are found by object name, and a missing one is caught here, so the query code
    // can use them unchecked.
    button_ = window_->findChild<QAbstractButton*>(kind.button);
    grid_ = window_->findChild<QAbstractScrollArea*>(kind.grid);
    if (button_ == nullptr || grid_ == nullptr)
        die(kind.name.c_str());
    window_->show();
    // windowHandle() is null until the native window exists, hence the first test. Before the
    // window is exposed it gets no paints to wait for.
    processUntil([this] { return window_->windowHandle() && window_->windowHandle()->isExposed(); },
                 "the window was never exposed");
    kind.select(*window_);
    // The grid is the counter's parent and deletes it, so the destructor has nothing to free.
    paints_ = new PaintCounter(grid_);
    // A scroll area draws its content on the viewport, so the paints to count arrive there and not
    // at the grid itself.
    grid_->viewport()->installEventFilter(paints_);
    // Handles what showing and selecting left pending, so that it does not fall into the first
    // timed query.
    QCoreApplication::processEvents();
}

ShownListWindow::~ShownListWindow() {
    window_->close();
    window_.reset();
    // Lets the events of the closed window run out before another window is opened and timed.
    QCoreApplication::processEvents();
}

double ShownListWindow::queryUntilPainted() {
    // Must come before the click: a count left from an earlier paint would end the wait at once.
    paints_->paints = 0;
    const auto start = std::chrono::steady_clock::now();
    // The click runs the window's handler before it returns. A paint the handler only requested is
    // delivered by the event loop below, so the time covers selection, filling and the first
    // paint.
    button_->click();
    processUntil([this] { return paints_->paints > 0; }, "the grid was never painted");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace bench
