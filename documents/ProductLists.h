#pragma once
// The cascading product lists: distinct 产品颜色, then the 产品名称 of a colour,
// then the 规格型号 of a colour and name, rebuilt from 产品 in record order on
// every call.

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

namespace platform {
class ItemGridControl;
}

namespace documents {

// How a list skips values offered before.
enum class ListRule {
    exact,             // equal to an offered value, or empty
    containment,       // occurs inside the offered values joined (also: empty)
    markedContainment, // as containment, with "*" after each offered value
    none,              // never
};

// The skip rule over one list being built.
class ListDeduplicator {
public:
    explicit ListDeduplicator(ListRule rule) : rule_(rule) {}
    // True when the value is to be offered; it then counts as offered.
    bool offer(const QString& value);

private:
    ListRule rule_;
    QString seen_;          // containment rules
    QSet<QString> offered_; // exact rule: grows as needed, looked up by hash
};

struct ListEntry {
    QString text;
    int recordNo; // the first 产品 record that supplied the text
};

// Values of field over the 产品 records for which passes() holds (it reads the
// current record), in record order, skipped by the rule. 产品 stays current.
std::vector<ListEntry> collectProductValues(const QString& field,
                                            const std::function<bool()>& passes, ListRule rule);

// Every 产品颜色 under the rule.
std::vector<ListEntry> collectProductColours(ListRule rule);
// The 产品名称 of the products whose 产品颜色 equals colour, by the containment rule.
std::vector<ListEntry> collectProductNames(const QString& colour);

// The product key of a grid sits in columns first, first + 1 and first + 2 (0 in
// the item grids; a grid with a column before its key names its own first). The
// forms without it read the key from column 0 and fit where a (grid, row) routine
// is wanted.
// Drop-down list of key column first: every distinct 产品颜色 (the row is not read).
void fillProductColourList(platform::ItemGridControl& grid, int row,
                           ListRule rule = ListRule::exact, int firstKeyColumn = 0);
// Drop-down list of key column first + 1: the 产品名称 of products whose 产品颜色
// equals cell (row, first).
void fillProductNameList(platform::ItemGridControl& grid, int row, int firstKeyColumn);
void fillProductNameList(platform::ItemGridControl& grid, int row);
// Drop-down list of key column first + 2: the 规格型号 of products whose 产品颜色 +
// 产品名称 equals cell (row, first) + cell (row, first + 1).
void fillProductSpecList(platform::ItemGridControl& grid, int row, int firstKeyColumn);
void fillProductSpecList(platform::ItemGridControl& grid, int row);

// Drop-down list of column: every 产品名称, whatever its colour, by the
// containment rule.
void fillAllProductNameList(platform::ItemGridControl& grid, int column);
// Drop-down list of column: the 规格型号 of the products whose 产品名称 equals
// productName, skipped by the rule.
void fillProductSpecByNameList(platform::ItemGridControl& grid, int column,
                               const QString& productName, ListRule rule);

} // namespace documents
