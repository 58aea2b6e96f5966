#pragma once
// Inside the record database: one stored value in 8 bytes, and the arena that
// holds what does not fit in them.
//
// A cell is a double's own bits, or a boxed value in the NaN space no stored
// double uses (sign, exponent and quiet bit set; any NaN is kept as the one
// positive quiet NaN): the top 16 bits tell the tag, the low 48 bits carry
// - a bool or an integer of at most 48 bits, in place;
// - a text of at most 6 bytes without a zero byte, in place, its bytes in the
//   cell's own memory, so it is read without a look into the arena;
// - any other text or integer: its offset in the table's arena (and a text's
//   size, up to 4094 bytes; a longer one starts with its size in 8 bytes).
// Half the size of a cell with a separate kind, and the item texts of a row
// share fewer cache lines, so a scan reads less memory.

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QtEndian>
#include <bit>
#include <cstring>
#include <string>

namespace platform::detail {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "a short text's bytes are the cell's low bytes");

class Cell {
public:
    enum Kind : quint8 { Null, Bool, Integer, Real, Text };

    Cell() = default;
    static Cell boolean(bool value) { return Cell(boxed(BoolTag, value ? 1 : 0)); }
    static Cell real(double value) {
        return Cell(value != value ? quietNaN : std::bit_cast<quint64>(value));
    }

    Kind kind() const {
        static constexpr Kind kinds[] = {Null, Bool, Integer, Integer, Text, Text, Null, Null};
        return top() < boxedTop ? Real : kinds[top() - boxedTop];
    }
    bool isText() const { return quint64(top() - (boxedTop + ShortText)) <= 1; }
    // A bool, an integer or a double: read as text through its QVariant.
    bool isNumber() const {
        return top() < boxedTop || quint64(top() - (boxedTop + BoolTag)) <= WideInteger - BoolTag;
    }
    double realValue() const { return std::bit_cast<double>(bits_); }
    bool boolValue() const { return payload() != 0; }

private:
    friend class CellArena;
    enum Tag : quint16 { NullTag, BoolTag, ShortInteger, WideInteger, ShortText, LongText };
    static constexpr quint16 boxedTop = 0xFFF8;
    static constexpr quint64 payloadMask = (quint64(1) << 48) - 1;
    static constexpr quint64 quietNaN = 0x7FF8'0000'0000'0000;
    // Sizes up to this are kept in the cell beside an arena offset.
    static constexpr quint64 sizeBits = 12;
    static constexpr quint64 sizeInArena = (quint64(1) << sizeBits) - 1;
    static constexpr size_t maxShortText = 6;

    explicit Cell(quint64 bits) : bits_(bits) {}
    static quint64 boxed(Tag tag, quint64 payload) {
        return quint64(boxedTop + tag) << 48 | (payload & payloadMask);
    }
    quint16 top() const { return quint16(bits_ >> 48); }
    Tag tag() const { return Tag(top() - boxedTop); }
    quint64 payload() const { return bits_ & payloadMask; }
    qint64 shortInteger() const { return qint64(bits_ << 16) >> 16; }
    size_t shortTextSize() const { return size_t(std::bit_width(payload()) + 7) / 8; }
    const char* shortTextBytes() const { return reinterpret_cast<const char*>(&bits_); }
    quint64 offset() const { return payload() >> sizeBits; }
    quint64 sizeCode() const { return payload() & sizeInArena; }
    Cell movedTo(quint64 offset) const {
        return Cell(boxed(tag(), offset << sizeBits | sizeCode()));
    }

    quint64 bits_ = boxed(NullTag, 0);
};
static_assert(sizeof(Cell) == 8);

// The bytes of one table's texts and wide integers that do not fit in a cell.
// Append-only while a posting may still undo: a value replaced by a write stays
// behind as garbage until the arena is compacted.
class CellArena {
public:
    Cell text(const char* bytes, size_t size) {
        if (size <= Cell::maxShortText && std::memchr(bytes, 0, size) == nullptr) {
            quint64 payload = 0;
            std::memcpy(&payload, bytes, size);
            return Cell(Cell::boxed(Cell::ShortText, payload));
        }
        const quint64 offset = bytes_.size();
        quint64 sizeCode = size;
        if (size >= Cell::sizeInArena) {
            sizeCode = Cell::sizeInArena;
            append(quint64(size));
        }
        bytes_.append(bytes, size);
        return Cell(Cell::boxed(Cell::LongText, offset << Cell::sizeBits | sizeCode));
    }
    Cell integer(qint64 value) {
        if (qint64(quint64(value) << 16) >> 16 == value)
            return Cell(Cell::boxed(Cell::ShortInteger, quint64(value)));
        const quint64 offset = bytes_.size();
        append(value);
        return Cell(Cell::boxed(Cell::WideInteger, offset << Cell::sizeBits));
    }
    qint64 integerOf(const Cell& cell) const {
        return cell.tag() == Cell::WideInteger ? read<qint64>(cell.offset()) : cell.shortInteger();
    }
    // The text's UTF-8, empty for any other cell. A short text is viewed in the
    // cell itself: the view lasts as long as the cell does.
    QByteArrayView utf8(const Cell& cell) const {
        if (!cell.isText())
            return {};
        const bool inCell = cell.tag() == Cell::ShortText;
        if (!inCell && cell.sizeCode() == Cell::sizeInArena)
            return {bytes_.data() + cell.offset() + sizeof(quint64),
                    qsizetype(read<quint64>(cell.offset()))};
        // Chosen without a jump: a column mixes texts in the cell and in the arena.
        const char* const bytes = inCell ? cell.shortTextBytes() : bytes_.data() + cell.offset();
        return {bytes, qsizetype(inCell ? cell.shortTextSize() : cell.sizeCode())};
    }
    // The cell as the caller sees it (the field's declared type, or a text).
    QVariant value(const Cell& cell) const {
        switch (cell.kind()) {
        case Cell::Null:
            return {};
        case Cell::Bool:
            return QVariant(cell.boolValue());
        case Cell::Integer:
            return QVariant(integerOf(cell));
        case Cell::Real:
            return QVariant(cell.realValue());
        case Cell::Text: {
            const QByteArrayView bytes = utf8(cell);
            return QVariant(QString::fromUtf8(bytes.data(), bytes.size()));
        }
        }
        return {};
    }

    // Counts the arena bytes of cells that are no longer (or never became) stored.
    void forget(const Cell* cells, size_t count) {
        for (size_t i = 0; i < count; ++i)
            garbage_ += bytesOf(cells[i]);
    }
    // True when most of the arena, and a good deal of memory, is garbage.
    bool wantsCompacting() const { return garbage_ >= (16u << 20) && garbage_ * 2 >= size(); }
    // Rewrites the arena with only the bytes the cells use, and points them there.
    // Every cell that uses the arena must be among them.
    void compact(Cell* cells, size_t count) {
        std::string kept;
        kept.reserve(size() - std::min(garbage_, size()));
        for (size_t i = 0; i < count; ++i) {
            const size_t bytes = bytesOf(cells[i]);
            if (bytes == 0)
                continue;
            const size_t offset = kept.size();
            kept.append(bytes_, cells[i].offset(), bytes);
            cells[i] = cells[i].movedTo(offset);
        }
        bytes_.swap(kept);
        garbage_ = 0;
    }
    void reserve(size_t bytes) { bytes_.reserve(bytes); }
    const char* data() const { return bytes_.data(); }
    size_t capacity() const { return bytes_.capacity(); }
    size_t size() const { return bytes_.size(); }

private:
    // The arena bytes of the cell; 0 for one held in place.
    size_t bytesOf(const Cell& cell) const {
        if (cell.top() == Cell::boxedTop + Cell::WideInteger)
            return sizeof(qint64);
        if (cell.top() != Cell::boxedTop + Cell::LongText)
            return 0;
        return cell.sizeCode() < Cell::sizeInArena ? cell.sizeCode()
                                                   : sizeof(quint64) + read<quint64>(cell.offset());
    }
    template <typename T> void append(T value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    template <typename T> T read(quint64 offset) const {
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    std::string bytes_;
    size_t garbage_ = 0;
};

} // namespace platform::detail
