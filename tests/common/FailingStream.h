#pragma once

#include <ostream>
#include <streambuf>
#include <string>

/// An output stream that accepts `limit` bytes and then fails, as a full disk does; writers
/// must report that failure instead of claiming success.
class TFailingBuf : public std::streambuf {
public:
    explicit TFailingBuf(size_t limit) : Limit(limit) {}
    std::string Written;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (Written.size() >= Limit) return traits_type::eof();
        Written.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::streamsize k = 0;
        while (k < n && Written.size() < Limit)
            Written.push_back(s[k++]);
        return k;
    }

private:
    size_t Limit;
};

class TFailingStream : public std::ostream {
public:
    explicit TFailingStream(size_t limit) : std::ostream(nullptr), Buf(limit) { rdbuf(&Buf); }
    const std::string& Written() const { return Buf.Written; }

private:
    TFailingBuf Buf;
};
