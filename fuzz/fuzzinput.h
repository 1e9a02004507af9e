#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Hands out the fuzzer's bytes as the small values a generator's inputs are made of.
class FuzzInput {
  public:
    FuzzInput(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return position_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[position_++]; }
    bool flag() { return byte() & 1; }
    // -1 (nothing chosen) or a position below count.
    int choice(int count) {
        const int value = byte();
        return value % (count + 1) - 1;
    }
    int number(int maximum) { return ((byte() << 8) | byte()) % (maximum + 1); }
    // Up to maxLength UTF-16 code units; the high bit of a byte picks a Cyrillic letter so
    // that short inputs reach the non-ASCII paths.
    QString text(int maxLength) {
        const int length = byte() % (maxLength + 1);
        QString result;
        for (int i = 0; i < length && !empty(); ++i) {
            const uint8_t b = byte();
            result += (b & 0x80) ? QChar(char16_t(0x0400 + (b & 0x7f))) : QChar(char16_t(b));
        }
        return result;
    }
    QString rest() {
        QString result;
        while (!empty())
            result += QChar(char16_t(byte()));
        return result;
    }

  private:
    const uint8_t *data_;
    size_t size_;
    size_t position_ = 0;
};
