#include "data/OrderItemIndex.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QByteArray>
#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace data {

namespace {

// Three characters of 21 bits each, the first in the highest bits.
using Gram = quint64;
constexpr int gramLength = 3;
constexpr int codePointBits = 21;
constexpr Gram gramMask = (Gram(1) << (gramLength * codePointBits)) - 1;

// Hands sink every run of three characters of a UTF-8 text, in order. A byte that
// begins no well-formed character counts as a character of its own, in the stored
// texts and in a searched text alike.
template <class Sink> void forEachGram(QByteArrayView utf8, Sink&& sink) {
    Gram window = 0;
    int seen = 0;
    const qsizetype size = utf8.size();
    for (qsizetype i = 0; i < size;) {
        const auto lead = quint8(utf8[i]);
        const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        quint32 codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
        int taken = 1;
        while (taken < length && i + taken < size && (quint8(utf8[i + taken]) & 0xC0) == 0x80) {
            codePoint = (codePoint << 6) | (quint8(utf8[i + taken]) & 0x3Fu);
            ++taken;
        }
        if (taken < length) {
            codePoint = lead; // cut short: the lead byte alone
            taken = 1;
        }
        i += taken;
        window = ((window << codePointBits) | codePoint) & gramMask;
        if (++seen >= gramLength) {
            sink(window);
        }
    }
}

// Record numbers in ascending order: a sorted list while few, a bitmap once the
// list would take more room than one bit per order.
class RecordSet {
public:
    void add(quint32 recordNo) {
        if (dense_) {
            const std::size_t word = recordNo / 64;
            if (word >= bits_.size()) {
                bits_.resize(word + 1);
            }
            const quint64 bit = quint64(1) << (recordNo % 64);
            count_ += (bits_[word] & bit) == 0;
            bits_[word] |= bit;
            return;
        }
        if (list_.empty() || recordNo > list_.back()) {
            list_.push_back(recordNo);
        } else if (const auto at = std::lower_bound(list_.begin(), list_.end(), recordNo);
                   *at != recordNo) {
            list_.insert(at, recordNo); // an older order written again
        } else {
            return;
        }
        ++count_;
        if (count_ >= minDenseCount && count_ * 32 >= list_.back()) {
            makeDense();
        }
    }
    // Adds the orders block * 64 + b for every bit b of mask; the block is past
    // every order added so far.
    void addBlock(std::size_t block, quint64 mask) {
        if (dense_) {
            bits_.resize(block + 1);
            bits_[block] = mask;
            count_ += std::size_t(std::popcount(mask));
            return;
        }
        for (; mask != 0; mask &= mask - 1) {
            add(quint32(block * 64 + std::size_t(std::countr_zero(mask))));
        }
    }
    bool contains(quint32 recordNo) const {
        if (dense_) {
            const std::size_t word = recordNo / 64;
            return word < bits_.size() && (bits_[word] >> (recordNo % 64) & 1) != 0;
        }
        return std::binary_search(list_.begin(), list_.end(), recordNo);
    }
    bool isDense() const { return dense_; }
    std::size_t count() const { return count_; }
    const std::vector<quint32>& list() const { return list_; }
    std::size_t wordCount() const { return bits_.size(); }
    quint64 word(std::size_t i) const { return i < bits_.size() ? bits_[i] : 0; }
    void shrink() {
        list_.shrink_to_fit();
        bits_.shrink_to_fit();
    }

private:
    static constexpr std::size_t minDenseCount = 64;

    void makeDense() {
        dense_ = true;
        bits_.assign(list_.back() / 64 + 1, 0);
        for (const quint32 recordNo : list_) {
            bits_[recordNo / 64] |= quint64(1) << (recordNo % 64);
        }
        list_ = {};
    }

    bool dense_ = false;
    std::size_t count_ = 0;
    std::vector<quint32> list_;
    std::vector<quint64> bits_;
};

// Gram → number of its record set, by open addressing: the build looks a gram up
// for every character of every item.
class GramTable {
public:
    static constexpr int none = -1;

    int find(Gram gram) const { return slots_.empty() ? none : slots_[slotOf(gram)].id; }
    // The set number of gram; newId when the gram is new (the caller then makes
    // that set).
    int findOrAdd(Gram gram, int newId) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        Slot& slot = slots_[slotOf(gram)];
        if (slot.id == none) {
            slot = {gram, newId};
            ++used_;
        }
        return slot.id;
    }

private:
    struct Slot {
        Gram gram = 0;
        int id = none;
    };
    // The slot of gram, or the empty slot where it belongs.
    std::size_t slotOf(Gram gram) const {
        std::size_t i = std::size_t((gram * 0x9E3779B97F4A7C15ull) >> shift_);
        while (slots_[i].id != none && slots_[i].gram != gram) {
            i = (i + 1) & (slots_.size() - 1);
        }
        return i;
    }
    void grow() {
        const std::vector<Slot> old = std::exchange(
            slots_, std::vector<Slot>(std::max<std::size_t>(1024, slots_.size() * 2)));
        shift_ = 64 - std::countr_zero(slots_.size());
        for (const Slot& slot : old) {
            if (slot.id != none) {
                slots_[slotOf(slot.gram)] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    int shift_ = 64;
};

class OrderItemIndex {
public:
    bool visitCandidates(const QString& text, const std::function<bool(int)>& visit) {
        std::vector<const RecordSet*> sets;
        bool shortText = true;
        bool unknownGram = false;
        forEachGram(text.toUtf8(), [&](Gram gram) {
            shortText = false;
            const int id = grams_.find(gram);
            if (id == GramTable::none) {
                unknownGram = true;
            } else if (std::find(sets.begin(), sets.end(), &sets_[id]) == sets.end()) {
                sets.push_back(&sets_[id]);
            }
        });
        if (shortText) {
            return false;
        }
        if (!unknownGram) {
            visitCommonRecords(sets, visit);
        }
        return true;
    }

    // Builds the index again unless it reflects 订单 as it is now.
    void makeCurrent() {
        const quint64 generation = platform::tableGeneration(alias::orders);
        if (generation != generation_) {
            rebuild(generation);
        }
    }

    void noteWritten(int recordNo, quint64 generationBefore) {
        if (generationBefore != generation_) {
            return; // out of date already: built again on its next use
        }
        platform::gotoRecord(recordNo);
        platform::findRecord([&](const platform::RecordView& order) {
            addOrder(quint32(recordNo), order);
            return true; // this order only
        });
        generation_ = platform::tableGeneration(alias::orders);
    }

private:
    void rebuild(quint64 generation) {
        grams_ = {};
        sets_.clear();
        itemFields_.clear();
        generation_ = generation;
        platform::selectTable(alias::orders);
        for (int n = 1; n <= currentProfile().orderLayout.itemFieldCount; ++n) {
            itemFields_.push_back(
                platform::fieldIndex(QStringLiteral("项目") + QString::number(n)));
        }
        if (platform::recordCount() == 0) {
            return;
        }
        // Orders are taken 64 at a time: the grams of a block gather in one word per
        // set, which stays in the cache, and each set is then written once.
        std::vector<quint64> blockMasks;
        std::vector<int> inBlock;
        std::size_t block = 0;
        const auto closeBlock = [&] {
            for (const int id : inBlock) {
                sets_[std::size_t(id)].addBlock(block,
                                                std::exchange(blockMasks[std::size_t(id)], 0));
            }
            inBlock.clear();
        };
        quint32 recordNo = 0;
        platform::gotoFirstRecord();
        platform::findRecord([&](const platform::RecordView& order) {
            if (++recordNo / 64 != block) {
                closeBlock();
                block = recordNo / 64;
            }
            const quint64 bit = quint64(1) << (recordNo % 64);
            forEachItemGram(order, [&](Gram gram) {
                const int id = setOf(gram);
                if (std::size_t(id) == blockMasks.size()) {
                    blockMasks.push_back(0);
                }
                quint64& mask = blockMasks[std::size_t(id)];
                if (mask == 0) {
                    inBlock.push_back(id);
                }
                mask |= bit;
            });
            return false; // on to the next order
        });
        closeBlock();
        for (RecordSet& set : sets_) {
            set.shrink();
        }
    }

    template <class Sink> void forEachItemGram(const platform::RecordView& order, Sink&& sink) {
        for (const int field : itemFields_) {
            forEachGram(order.fieldUtf8(field), sink);
        }
    }

    // The number of gram's set, made empty when the gram is new.
    int setOf(Gram gram) {
        const int id = grams_.findOrAdd(gram, int(sets_.size()));
        if (std::size_t(id) == sets_.size()) {
            sets_.emplace_back();
        }
        return id;
    }

    void addOrder(quint32 recordNo, const platform::RecordView& order) {
        forEachItemGram(order, [&](Gram gram) { sets_[std::size_t(setOf(gram))].add(recordNo); });
    }

    // The records in every set, newest first.
    static void visitCommonRecords(std::vector<const RecordSet*> sets,
                                   const std::function<bool(int)>& visit) {
        std::sort(sets.begin(), sets.end(), [](const RecordSet* a, const RecordSet* b) {
            return !a->isDense() && (b->isDense() || a->count() < b->count());
        });
        const RecordSet& driver = *sets.front();
        const auto inAll = [&](quint32 recordNo) {
            return std::all_of(sets.begin() + 1, sets.end(), [recordNo](const RecordSet* set) {
                return set->contains(recordNo);
            });
        };
        if (!driver.isDense()) {
            const std::vector<quint32>& list = driver.list();
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (inAll(*it) && visit(int(*it))) {
                    return;
                }
            }
            return;
        }
        for (std::size_t word = driver.wordCount(); word-- > 0;) {
            quint64 common = driver.word(word);
            for (auto set = sets.begin() + 1; common != 0 && set != sets.end(); ++set) {
                common &= (*set)->word(word);
            }
            while (common != 0) {
                const int bit = 63 - std::countl_zero(common);
                common &= ~(quint64(1) << bit);
                if (visit(int(word * 64 + std::size_t(bit)))) {
                    return;
                }
            }
        }
    }

    GramTable grams_;
    std::vector<RecordSet> sets_;
    std::vector<int> itemFields_;
    quint64 generation_ = 0; // of 订单 as indexed; 0: nothing indexed yet
};

OrderItemIndex& orderItemIndex() {
    static OrderItemIndex index;
    return index;
}

} // namespace

bool visitOrdersThatMayHold(const QString& text, const std::function<bool(int recordNo)>& visit) {
    OrderItemIndex& index = orderItemIndex();
    index.makeCurrent();
    return index.visitCandidates(text, visit);
}

void noteOrderWritten(int recordNo, quint64 generationBefore) {
    orderItemIndex().noteWritten(recordNo, generationBefore);
}

} // namespace data
