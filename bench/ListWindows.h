#pragma once
// The list windows as a user meets them: made and shown (on the offscreen
// screen), every filter box left empty and the day range the widest, then
// 开始查询 clicked and timed until the result grid has been filled and painted.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractScrollArea;
class QComboBox;

namespace bench {

// One list window: how to make it, how a user sets its widest selection, and the
// object names of its query button and result grid.
struct ListWindowKind {
    std::string name; // the benchmark's name: OrderQuery/AllYears, StatisticsWindow/…
    std::function<std::unique_ptr<QDialog>()> make;
    std::function<void(QDialog&)> select;
    QString button = QStringLiteral("开始查询按钮");
    QString grid = QStringLiteral("高级表格1");
    // The rows the window lists, where its first column may be empty in a listed
    // row (the statistics reports); else counted in the grid.
    std::function<int()> rows = nullptr;
    QString edition = QStringLiteral("2.2"); // whose installation and data set it lists
    // The older editions' reports keep the rows of the runs before and grow by a
    // list each run.
    bool growsEveryRun = false;
};

// The text edition 1.4's stock view searches for: the 规格型号 of 112 products.
inline const QString stockSearchText = QStringLiteral("型号12");

// Every list window over all of the shop's data, the statistics reports included.
const std::vector<ListWindowKind>& listWindowKinds();
const ListWindowKind& listWindowKind(const std::string& name);

// A list window shown, its selection set, ready for clicks. The tables are open
// (openShop, or the start-up of a session).
class ShownListWindow {
public:
    explicit ShownListWindow(const ListWindowKind& kind);
    ~ShownListWindow();
    ShownListWindow(const ShownListWindow&) = delete;
    ShownListWindow& operator=(const ShownListWindow&) = delete;

    // Clicks the query button and processes events until the grid has painted the
    // result; the time in ms.
    double queryUntilPainted();
    QDialog& window() { return *window_; }

private:
    std::unique_ptr<QDialog> window_;
    QAbstractButton* button_ = nullptr;
    QAbstractScrollArea* grid_ = nullptr;
    class PaintCounter* paints_ = nullptr;
};

// The item of the combo box with this text picked as a user picks it.
void pickComboItem(QComboBox& combo, const QString& text);
// 启日期框 and 止日期框 of the window set to the widest range a user would give.
void setWidestDays(QDialog& window);

} // namespace bench
