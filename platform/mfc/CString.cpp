/*
 * Implements CString over a std::string, mapping the library's int positions onto size_t. Clamp is
 * the shared guard: a negative position becomes 0 and a too-large one becomes the text's end, so
 * Mid, Left, Right, Delete and Insert stay inside the text. Where the code checks for them, NULL
 * char pointers count as empty text. Formatting measures with a first vsnprintf pass and writes
 * with a second. The raw-buffer calls hand out the string's own storage until ReleaseBuffer fixes
 * the length.
 */
#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Examples: Clamp(-3, 5) is 0, Clamp(9, 5) is 5 and Clamp(2, 5) is 2.
size_t Clamp(int value, size_t limit)
{
    if (value < 0) return 0;
    return std::min(static_cast<size_t>(value), limit);
}

bool IsBlank(char ch)
{
    // The cast keeps bytes above 127 from reaching isspace as negative values, which is undefined
    // behavior.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

}  // namespace

CString::CString(const char* text) : m_text(text ? text : "") {}

// Copies exactly length bytes, embedded NULs included. A NULL text or a non-positive length gives
// empty text.
CString::CString(const char* text, int length)
{
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    // An out-of-range read returns NUL instead of failing.
    if (index < 0 || static_cast<size_t>(index) >= m_text.size()) return '\0';
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    // An out-of-range write is ignored.
    if (index >= 0 && static_cast<size_t>(index) < m_text.size()) m_text[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text.push_back(ch);
    return *this;
}

void CString::Append(const char* text, int length)
{
    if (text && length > 0) m_text.append(text, static_cast<size_t>(length));
}

int CString::Compare(const char* text) const
{
    // A NULL text compares as empty, so an empty CString equals NULL.
    return std::strcmp(m_text.c_str(), text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (;; ++a, ++b) {
        // Folds each byte with tolower and stops at the first difference or at the shared
        // terminator, returning -1, 0 or 1. Example: for "ab" against "abc", index 2 compares 0
        // with 'c', so the result is -1.
        int ca = std::tolower(*a), cb = std::tolower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

int CString::Find(char ch, int start) const
{
    // start may equal the length, which finds nothing and returns -1.
    if (start < 0 || static_cast<size_t>(start) > m_text.size()) return -1;
    size_t pos = m_text.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || static_cast<size_t>(start) > m_text.size()) return -1;
    size_t pos = m_text.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int first) const
{
    size_t from = Clamp(first, m_text.size());
    // If first is past the end, from becomes the size and the result is empty.
    return CString(m_text.c_str() + from, static_cast<int>(m_text.size() - from));
}

CString CString::Mid(int first, int count) const
{
    size_t from = Clamp(first, m_text.size());
    // count is clamped to what remains after from. Example: Mid(3, 10) of "hello" gives "lo".
    size_t n = Clamp(count, m_text.size() - from);
    return CString(m_text.c_str() + from, static_cast<int>(n));
}

CString CString::Left(int count) const
{
    return CString(m_text.c_str(), static_cast<int>(Clamp(count, m_text.size())));
}

CString CString::Right(int count) const
{
    size_t n = Clamp(count, m_text.size());
    // Example: Right(2) of "hello" starts at 5 - 2 = 3 and gives "lo".
    return CString(m_text.c_str() + (m_text.size() - n), static_cast<int>(n));
}

CString& CString::MakeUpper()
{
    for (char& ch : m_text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : m_text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty or NULL pattern replaces nothing and returns 0.
    if (!oldText || !*oldText) return 0;
    const std::string from(oldText), to(newText ? newText : "");
    int count = 0;
    // The next search starts past the inserted text, so replacing "a" with "aa" cannot loop.
    // Example: "aaa" becomes "aaaaaa" with a count of 3.
    for (size_t pos = m_text.find(from); pos != std::string::npos; pos = m_text.find(from, pos + to.size())) {
        m_text.replace(pos, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_text.size();
    // Erase-remove keeps the other characters in order. The count returned is the drop in length.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Delete(int index, int count)
{
    size_t from = Clamp(index, m_text.size());
    m_text.erase(from, Clamp(count, m_text.size() - from));
    // Returns the new length, not the number of characters removed.
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text) m_text.insert(Clamp(index, m_text.size()), text);
    return GetLength();
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_text.size() && IsBlank(m_text[n])) ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && IsBlank(m_text.back())) m_text.pop_back();
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft(const char* chars)
{
    // find_first_not_of gives npos when every character is in chars. The min turns that into the
    // size, so all the text is erased.
    if (chars) m_text.erase(0, std::min(m_text.find_first_not_of(chars), m_text.size()));
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    if (chars) {
        size_t last = m_text.find_last_not_of(chars);
        // npos means every character is a trim character, so everything is erased. Otherwise the
        // text after last is cut.
        m_text.erase(last == std::string::npos ? 0 : last + 1);
    }
    return *this;
}

void CString::FormatV(const char* format, va_list args)
{
    m_text.clear();
    if (!format) return;
    va_list copy;
    // vsnprintf uses up the va_list it is given, so the measuring pass works on a copy and keeps
    // args usable for the real write.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A zero length or an encoding error (a negative result) leaves the text empty.
    if (needed <= 0) return;
    // One extra byte for the terminator vsnprintf writes. The assign below leaves that byte out.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_text.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    // Formats into a temporary so the existing text survives the clear in FormatV.
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

char* CString::GetBuffer(int minLength)
{
    // Only grows the text. The added bytes are NULs, so ReleaseBuffer(-1) finds the end of
    // whatever the caller wrote.
    if (minLength > 0 && static_cast<size_t>(minLength) > m_text.size()) m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

char* CString::GetBufferSetLength(int length)
{
    m_text.resize(length < 0 ? 0 : static_cast<size_t>(length));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength)
{
    // -1 takes the length up to the first NUL. An explicit length is clamped to the current size,
    // so it can only shorten the text.
    size_t length = newLength < 0 ? std::strlen(m_text.c_str()) : Clamp(newLength, m_text.size());
    m_text.resize(length);
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b)
{
    // CString(a) here is the char constructor, a one-character string.
    CString r(a);
    r += b;
    return r;
}

bool operator==(const CString& a, const CString& b)
{
    return a.Compare(b) == 0;
}
bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
bool operator!=(const char* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
