/*
 * Provides an output stream whose buffer gathers characters and gives them to a sink as UTF-8. The
 * buffer sets up no put area, so single characters arrive through overflow and longer runs through
 * xsputn, which both add to the same pending text. A flush, a full buffer or destruction passes
 * that text on through sync.
 */
#pragma once

#include "kioframework/utilities/storage/String.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace Kio {

/// Takes a piece of diagnostic text, as UTF-8.
using DebugSink = std::function<void(std::string_view)>;

/// Collects text and hands it to a sink at each flush, in pieces short enough for a datagram.
template <class Char>
class basic_debugbuf final : public std::basic_streambuf<Char> {
public:
    // Counted in characters, not bytes: 1023 wide characters that take three bytes each make a
    // piece of 3069.
    static constexpr std::size_t kMaxPieceLength = 1023;

    explicit basic_debugbuf(DebugSink sink) : mSink(std::move(sink)) {}
    ~basic_debugbuf() override { sync(); }

protected:
    using Traits = std::char_traits<Char>;

    std::streamsize xsputn(const Char* text, std::streamsize count) override
    {
        std::streamsize written = 0;
        while (written < count) {
            // A full buffer is passed on only when more text arrives. Of 1500 characters written
            // to an empty buffer, 1023 go to the sink and 477 stay pending.
            if (mPending.size() >= kMaxPieceLength)
                sync();
            const auto length = std::min<std::streamsize>(count - written, kMaxPieceLength - mPending.size());
            mPending.append(text + written, length);
            written += length;
        }
        return written;
    }

    typename Traits::int_type overflow(typename Traits::int_type code) override
    {
        const Char character = Traits::to_char_type(code);
        if (!Traits::eq_int_type(code, Traits::eof()))
            xsputn(&character, 1);
        // Returning eof would mean failure, so an eof that came in is replaced by another value.
        return Traits::not_eof(code);
    }

    int sync() override
    {
        // A flush with nothing pending does not call the sink.
        if (mPending.empty())
            return 0;
        if constexpr (std::is_same_v<Char, char>)
            mSink(mPending);
        else
            mSink(String(mPending).ToUtf8());
        // Cleared only after the sink returns, so text survives a sink that throws.
        mPending.clear();
        return 0;
    }

private:
    const DebugSink mSink;
    std::basic_string<Char> mPending;
};

/// An output stream over a basic_debugbuf of its own.
template <class Char>
class basic_dostream final : public std::basic_ostream<Char> {
public:
    explicit basic_dostream(DebugSink sink) : std::basic_ostream<Char>(nullptr), mBuffer(std::move(sink))
    {
        // The base is constructed before the buffer and so starts without one. Setting it here
        // also clears the error state that a null buffer causes.
        this->rdbuf(&mBuffer);
        // Keeps numbers free of the global locale's grouping and decimal signs.
        this->imbue(std::locale::classic());
    }

private:
    basic_debugbuf<Char> mBuffer;
};

} // namespace Kio
