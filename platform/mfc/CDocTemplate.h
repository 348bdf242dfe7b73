// CDocTemplate and CSingleDocTemplate: a resource id (frame menu, icon, accelerators, document strings) and
// the run-time classes of the document, the frame and the view.
#pragma once

#include "CDocument.h"

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // Positions of the '\n'-separated parts of m_strDocStrings, as read by GetDocString.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override = default;

    // Opens pathName, or a new document when pathName is null; returns NULL on failure.
    virtual CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) = 0;
    virtual void CloseAllDocuments(BOOL endSession) = 0;
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& pos) const = 0;
    virtual void AddDocument(CDocument* doc);
    virtual void RemoveDocument(CDocument* doc);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc);
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
    // Loads the document strings from string resource m_nIDResource, only if they are still empty.
    void LoadTemplate();

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

protected:
    // Protected, so only derived templates are constructed.
    CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
};

// Holds at most one document: AddDocument replaces the pointer and OpenDocumentFile reuses the
// open document.
class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) override;
    void CloseAllDocuments(BOOL endSession) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& pos) const override;
    void AddDocument(CDocument* doc) override;
    void RemoveDocument(CDocument* doc) override;

    // The single open document or NULL; set by AddDocument and cleared by RemoveDocument for that
    // document.
    CDocument* m_pOnlyDoc;
};
