// CArray: the class library's growable array, over std::vector. Indices are ints; an index outside the
// array is a program error (CInvalidArgException), never an access outside it.
#pragma once

#include "CException.h"

#include <vector>

// ARG_TYPE is the parameter type of SetAt, Add and InsertAt; by default a const reference, so an
// item is copied only into the vector.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    void SetSize(INT_PTR size)
    {
        // A negative size throws instead of turning into a huge size_t; growing default-constructs
        // the new items, shrinking drops the tail.
        if (size < 0) AfxThrowInvalidArgException();
        m_items.resize(static_cast<size_t>(size));
    }
    void RemoveAll() { m_items.clear(); }
    const TYPE& GetAt(INT_PTR index) const { return m_items[Check(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_items[Check(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE item) { m_items[Check(index)] = item; }
    TYPE& ElementAt(INT_PTR index) { return m_items[Check(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    INT_PTR Add(ARG_TYPE item)
    {
        m_items.push_back(item);
        // The new item's index is one less than the new size: 0 for the first Add.
        return GetSize() - 1;
    }
    void InsertAt(INT_PTR index, ARG_TYPE item)
    {
        // The index may equal GetSize, which appends; with 2 items, 0, 1 and 2 are accepted and 3
        // throws.
        if (index < 0 || index > GetSize()) AfxThrowInvalidArgException();
        m_items.insert(m_items.begin() + index, item);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // The whole range must lie inside: with 5 items, RemoveAt(3, 2) removes the last two,
        // RemoveAt(4, 2) throws, and a count of 0 removes nothing.
        if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    TYPE* GetData() { return m_items.data(); }

private:
    // Every indexed access goes through here, so a negative index never reaches the conversion to
    // size_t.
    size_t Check(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }
    std::vector<TYPE> m_items;
};

typedef CArray<void*, void*> CPtrArray;
