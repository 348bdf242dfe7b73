// CString: the class library's narrow-character string, as far as this system uses it.
// Text is 8-bit in the Windows ANSI code page. Lengths and positions are ints, as the class library has them;
// a negative or too large position is clamped, never used to read outside the text.
#pragma once

#include <cstdarg>
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* text, int length);
    void AppendChar(char ch) { m_text.push_back(ch); }

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    CString& MakeUpper();
    CString& MakeLower();
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Delete(int index, int count = 1);
    int Insert(int index, const char* text);
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& TrimLeft(const char* chars);
    CString& TrimRight(const char* chars);

    void Format(const char* format, ...);
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...);

    // Direct access for Win32 calls: room for at least minLength characters plus a terminator. The text's
    // length is undefined until ReleaseBuffer, which takes the given length or, for -1, the text up to the
    // first NUL inside the buffer.
    char* GetBuffer(int minLength);
    char* GetBuffer() { return GetBuffer(0); }
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    // The string resource of that id in the current resource module (Windows only); 0 when it is missing,
    // and the text is left unchanged.
#pragma push_macro("LoadString")
#undef LoadString
    int LoadString(unsigned int id);
    // The name Windows' headers turn LoadString into.
    int LoadStringA(unsigned int id)
    {
        return LoadString(id);
    }
#pragma pop_macro("LoadString")
    void Preallocate(int length)
    {
        if (length > 0) m_text.reserve(static_cast<size_t>(length));
    }

private:
    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
