// CObject and its run-time class information: class names, base-class chains, dynamic creation.
#pragma once

#include <windows.h>

class CObject;

// A place in a list of the class library: here an index plus one, NULL past the end.
struct __POSITION {};
typedef __POSITION* POSITION;
// All bits set, so it differs from NULL, which marks the end of a walk.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// Index 0 maps to position 1, so a valid position is never NULL and NULL can mean the end of the
// list.
inline POSITION AfxIndexToPosition(size_t index)
{
    return reinterpret_cast<POSITION>(index + 1);
}
inline size_t AfxPositionToIndex(POSITION pos)
{
    // NULL wraps to SIZE_MAX, which any bounds check against a container size rejects.
    return reinterpret_cast<size_t>(pos) - 1;
}

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    // Every record made in this library carries 0xFFFF here.
    UINT m_wSchema;
    // Set only by IMPLEMENT_DYNCREATE. Otherwise it is NULL, and CreateObject then returns NULL.
    CObject*(PASCAL* m_pfnCreateObject)();
    // IsDerivedFrom calls this to climb the hierarchy. CObject's getter returns NULL, which ends
    // every chain.
    CRuntimeClass*(PASCAL* m_pfnGetBaseClass)();

    // A new object of this class, or NULL when the class is not dynamically creatable.
    CObject* CreateObject() const;
    // TRUE when base is this class or any ancestor reached through m_pfnGetBaseClass. A NULL base
    // never matches.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    // Virtual, so deleting a CreateObject result through a CObject pointer runs the derived
    // destructor.
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    // Asks the virtual GetRuntimeClass, so the answer is for the most derived class that declares
    // DECLARE_DYNAMIC.
    BOOL IsKindOf(const CRuntimeClass* cls) const;

    // The record for CObject itself, defined by hand in CObject.cpp rather than through the
    // macros.
    static CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL _GetBaseClass() { return nullptr; }

protected:
    // Protected, so CObject exists only as the base of other classes.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Pastes "class" before the name, so RUNTIME_CLASS(CView) names CView::classCView.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Each use must be paired with IMPLEMENT_DYNAMIC or IMPLEMENT_DYNCREATE in one source file, which
// defines the three members declared here.
#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static CRuntimeClass class##class_name;       \
    static CRuntimeClass* PASCAL _GetBaseClass(); \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* PASCAL CreateObject();

// Defines the base getter, the static record (name, sizeof, schema, factory and base getter) and
// the GetRuntimeClass override.
#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                       \
    CRuntimeClass* PASCAL class_name::_GetBaseClass()                                                                 \
    {                                                                                                                 \
        return RUNTIME_CLASS(base_class_name);                                                                        \
    }                                                                                                                 \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema, create, \
                                                   &class_name::_GetBaseClass};                                       \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                                \
    {                                                                                                                 \
        return RUNTIME_CLASS(class_name);                                                                             \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The class needs an accessible default constructor. The factory returns a new object that the
// caller owns.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject()           \
    {                                                    \
        return new class_name;                           \
    }                                                    \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

template <class T>
T* AfxDynamicDowncast(const CRuntimeClass* cls, CObject* object)
{
    // Checked cast. It returns NULL for a NULL object or for one whose run-time class does not
    // derive from cls.
    return object != nullptr && object->IsKindOf(cls) ? static_cast<T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) AfxDynamicDowncast<class_name>(RUNTIME_CLASS(class_name), object)
// Makes no run-time class test at all.
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
