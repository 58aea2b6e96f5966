#include "data/OrderItemIndex.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TableFileReader.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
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

// The grams of the item texts and, per gram, the orders whose items hold it.
class ItemGrams {
public:
    bool visitCandidates(const QString& text, const std::function<bool(int)>& visit) const {
        std::vector<const RecordSet*> sets;
        bool shortText = true;
        bool unknownGram = false;
        forEachGram(text.toUtf8(), [&](Gram gram) {
            shortText = false;
            const int id = grams_.find(gram);
            if (id == GramTable::none) {
                unknownGram = true;
            } else if (std::find(sets.begin(), sets.end(), &sets_[std::size_t(id)]) == sets.end()) {
                sets.push_back(&sets_[std::size_t(id)]);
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

    // An order added or written after the build.
    void addOrder(quint32 recordNo, const std::vector<QByteArrayView>& items) {
        for (const QByteArrayView item : items) {
            forEachGram(item, [&](Gram gram) { sets_[std::size_t(setOf(gram))].add(recordNo); });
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
    RecordSet& set(int id) { return sets_[std::size_t(id)]; }
    void shrink() {
        for (RecordSet& set : sets_) {
            set.shrink();
        }
        sets_.shrink_to_fit();
    }

private:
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
};

// Fills ItemGrams with the orders in record order from 1. Orders are taken 64 at a
// time: the grams of a block gather in one word per set, which stays in the cache,
// and each set is then written once.
class BlockBuilder {
public:
    explicit BlockBuilder(ItemGrams& grams) : grams_(grams) {}

    void add(quint32 recordNo, const std::vector<QByteArrayView>& items) {
        if (recordNo / 64 != block_) {
            closeBlock();
            block_ = recordNo / 64;
        }
        const quint64 bit = quint64(1) << (recordNo % 64);
        for (const QByteArrayView item : items) {
            forEachGram(item, [&](Gram gram) {
                const int id = setOf(gram);
                if (std::size_t(id) == blockMasks_.size()) {
                    blockMasks_.push_back(0);
                }
                quint64& mask = blockMasks_[std::size_t(id)];
                if (mask == 0) {
                    inBlock_.push_back(id);
                }
                mask |= bit;
            });
        }
    }
    void finish() {
        closeBlock();
        grams_.shrink();
    }

private:
    // The grams of the items recur (the same products, sizes and prices): a small
    // table of the ones met last spares most look-ups in the large one.
    static constexpr int recentBits = 14;
    struct Recent {
        Gram gram = 0;
        int id = GramTable::none;
    };

    int setOf(Gram gram) {
        Recent& recent = recent_[std::size_t((gram * 0x9E3779B97F4A7C15ull) >> (64 - recentBits))];
        if (recent.id == GramTable::none || recent.gram != gram) {
            recent = {gram, grams_.setOf(gram)};
        }
        return recent.id;
    }

    void closeBlock() {
        for (const int id : inBlock_) {
            grams_.set(id).addBlock(block_, std::exchange(blockMasks_[std::size_t(id)], 0));
        }
        inBlock_.clear();
    }

    ItemGrams& grams_;
    std::vector<Recent> recent_ = std::vector<Recent>(std::size_t(1) << recentBits);
    std::vector<quint64> blockMasks_;
    std::vector<int> inBlock_;
    std::size_t block_ = 0;
};

QStringList itemFieldNames() {
    QStringList names;
    for (int n = 1; n <= currentProfile().orderLayout.itemFieldCount; ++n) {
        names << QStringLiteral("项目") + QString::number(n);
    }
    return names;
}

// The test hook that keeps finished builds from handing over.
struct BuildHold {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

BuildHold& buildHold() {
    static BuildHold hold;
    return hold;
}

// One build on a worker, from the table file of 订单 as it was at its start. The
// order owner's reports that come meanwhile are kept and applied from memory when
// the build is handed over; a change of 订单 past the owner (a rollback, a purge,
// the table opened again) breaks that chain, and the build is then thrown away.
struct Build {
    quint64 generation = 0;      // of 订单 when it started
    quint64 chainGeneration = 0; // after the last reported change since then
    bool chainBroken = false;
    std::vector<quint32> notes; // orders reported since the start
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    bool read = false; // every order read from the file
    std::unique_ptr<ItemGrams> grams;
    std::thread worker;

    // The worker's work: read, index, wait while held, hand over.
    void run(const QString& path, const QStringList& fields, int orders) {
        auto built = std::make_unique<ItemGrams>();
        BlockBuilder builder(*built);
        read = platform::readTableFileTexts(
            path, fields, orders,
            [&](int recordNo, const std::vector<QByteArrayView>& items) {
                builder.add(quint32(recordNo), items);
                return !stop.load(std::memory_order_relaxed);
            },
            stop);
        builder.finish();
        {
            std::unique_lock lock(buildHold().mutex);
            buildHold().changed.wait(lock, [this] { return !buildHold().held || stop.load(); });
        }
        grams = std::move(built);
        done.store(true, std::memory_order_release);
    }
    bool isFor(quint64 tableGeneration) const {
        return !chainBroken && chainGeneration == tableGeneration;
    }
    void join() {
        if (worker.joinable()) {
            worker.join();
        }
    }
    void cancel() {
        {
            const std::lock_guard lock(buildHold().mutex);
            stop = true;
        }
        buildHold().changed.notify_all();
        join();
    }
};

// The index as the window's thread sees it: the grams handed over by the last
// build and kept current by the order owner's reports.
class OrderItemIndex {
public:
    ~OrderItemIndex() { stop(); }

    bool visitCandidates(const QString& text, const std::function<bool(int)>& visit) {
        collectBuild();
        if (!isCurrent()) {
            start();
            return false; // read every order meanwhile
        }
        return grams_->visitCandidates(text, visit);
    }

    void noteWritten(int recordNo, quint64 generationBefore) {
        const quint64 generation = platform::tableGeneration(alias::orders);
        if (build_) {
            if (build_->isFor(generationBefore)) {
                build_->notes.push_back(quint32(recordNo));
                build_->chainGeneration = generation;
            } else {
                build_->chainBroken = true;
            }
        }
        if (grams_ && generationBefore == generation_) {
            addFromMemory(quint32(recordNo));
            generation_ = generation;
        }
    }

    void start() {
        const quint64 generation = platform::tableGeneration(alias::orders);
        if (generation == 0 || (build_ && build_->isFor(generation)) ||
            generation == failedGeneration_) {
            return; // not open, built already, or its file cannot be read
        }
        stop();
        platform::selectTable(alias::orders);
        auto build = std::make_unique<Build>();
        build->generation = generation;
        build->chainGeneration = generation;
        build->worker =
            std::thread(&Build::run, build.get(), platform::openTableFilePath(alias::orders),
                        itemFieldNames(), platform::recordCount());
        build_ = std::move(build);
    }

    bool ready() {
        collectBuild();
        return isCurrent();
    }

    void wait() {
        for (;;) {
            collectBuild();
            if (isCurrent()) {
                return;
            }
            start();
            if (!build_) {
                return; // nothing to build from
            }
            build_->join();
        }
    }

    void stop() {
        if (build_) {
            build_->cancel();
            build_.reset();
        }
    }

private:
    bool isCurrent() const {
        return grams_ && generation_ == platform::tableGeneration(alias::orders);
    }

    // Hands a finished build over, or throws it away when 订单 moved past it.
    void collectBuild() {
        if (!build_ || !build_->done.load(std::memory_order_acquire)) {
            return;
        }
        build_->join();
        const std::unique_ptr<Build> build = std::move(build_);
        if (!build->read) {
            failedGeneration_ = build->generation;
            return;
        }
        if (!build->isFor(platform::tableGeneration(alias::orders))) {
            return;
        }
        grams_ = std::move(build->grams);
        platform::selectTable(alias::orders);
        itemFields_.clear();
        for (const QString& name : itemFieldNames()) {
            itemFields_.push_back(platform::fieldIndex(name));
        }
        for (const quint32 recordNo : build->notes) {
            addFromMemory(recordNo);
        }
        generation_ = build->chainGeneration;
    }

    // Order recordNo as it is in memory now; 订单 is current.
    void addFromMemory(quint32 recordNo) {
        if (int(recordNo) > platform::recordCount()) {
            return; // rolled back since
        }
        platform::gotoRecord(int(recordNo));
        platform::findRecord([&](const platform::RecordView& order) {
            std::vector<QByteArrayView> items;
            for (const int field : itemFields_) {
                items.push_back(order.fieldUtf8(field));
            }
            grams_->addOrder(recordNo, items);
            return true; // this order only
        });
    }

    std::unique_ptr<ItemGrams> grams_;
    quint64 generation_ = 0; // of 订单 as indexed
    std::vector<int> itemFields_;
    std::unique_ptr<Build> build_;
    quint64 failedGeneration_ = 0;
};

OrderItemIndex& orderItemIndex() {
    buildHold(); // made first, so it outlives the index, whose end stops a build
    static OrderItemIndex index;
    return index;
}

} // namespace

bool visitOrdersThatMayHold(const QString& text, const std::function<bool(int recordNo)>& visit) {
    return orderItemIndex().visitCandidates(text, visit);
}

void noteOrderWritten(int recordNo, quint64 generationBefore) {
    orderItemIndex().noteWritten(recordNo, generationBefore);
}

void buildOrderItemIndex() {
    orderItemIndex().start();
}

bool isOrderItemIndexReady() {
    return orderItemIndex().ready();
}

void waitForOrderItemIndex() {
    orderItemIndex().wait();
}

void stopOrderItemIndex() {
    orderItemIndex().stop();
}

void holdOrderItemIndexBuilds(bool held) {
    {
        const std::lock_guard lock(buildHold().mutex);
        buildHold().held = held;
    }
    buildHold().changed.notify_all();
}

} // namespace data
