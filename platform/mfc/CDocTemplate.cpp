/*
 * Builds documents and frames from run-time classes and the resource id, and a single-document
 * template reuses its one document to open files. CreateNewDocument makes and registers the
 * document. CreateNewFrame loads a frame with a creation context that names the view class, the
 * document and the template. InitialUpdateFrame then shows the frame. OpenDocumentFile runs these
 * steps in order, undoes its own steps on failure, and makes the first frame it creates the
 * application's main window.
 */
#include "CDocTemplate.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    LoadTemplate();
}

void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
}

// Example: with "Main\nDoc\n\nFilter", docName (1) skips one '\n' and gives "Doc"; fileNewName
// gives an empty string yet returns TRUE; filterName gives "Filter"; filterExt runs out of
// separators and returns FALSE.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    // The document string holds its parts separated by '\n'.
    text.Empty();
    int start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        int next = m_strDocStrings.Find('\n', start);
        if (next < 0) return FALSE;
        start = next + 1;
    }
    int end = m_strDocStrings.Find('\n', start);
    text = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* doc)
{
    // Only sets the document's back pointer; CSingleDocTemplate also keeps a pointer to the
    // document.
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc)
{
    doc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr) return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    // A class that does not create a CDocument is rejected, and its object is deleted.
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete object;
        return nullptr;
    }
    CDocument* doc = static_cast<CDocument*>(object);
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other)
{
    CCreateContext context;
    context.m_pCurrentFrame = other;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (m_pFrameClass == nullptr) return nullptr;
    CObject* object = m_pFrameClass->CreateObject();
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete object;
        return nullptr;
    }
    CFrameWnd* frame = static_cast<CFrameWnd*>(object);
    // A failed creation deletes the frame object through PostNcDestroy.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString title;
    // "Untitled" is used when the docName part is missing or empty.
    if (!GetDocString(title, docName) || title.IsEmpty()) title = "Untitled";
    doc->SetTitle(title);
}

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                       CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // Unlinks the document so that its destructor does not call RemoveDocument on a destroyed
    // template.
    if (m_pOnlyDoc != nullptr) m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* doc)
{
    CDocTemplate::AddDocument(doc);
    m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc)
{
    CDocTemplate::RemoveDocument(doc);
    if (m_pOnlyDoc == doc) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // BEFORE_START_POSITION serves as a one-step position: GetNextDoc returns the document once
    // and then sets pos to NULL.
    return m_pOnlyDoc != nullptr ? BEFORE_START_POSITION : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& pos) const
{
    CDocument* doc = pos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
    pos = nullptr;
    return doc;
}

void CSingleDocTemplate::CloseAllDocuments(BOOL)
{
    // OnCloseDocument may delete the document, and the document's destructor then clears
    // m_pOnlyDoc through RemoveDocument.
    if (m_pOnlyDoc != nullptr) m_pOnlyDoc->OnCloseDocument();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName, BOOL makeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool created = false;
    bool frameCreated = false;
    if (doc != nullptr) {
        // One document at a time: the open one is reused.
        if (!doc->SaveModified()) return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        // The existing frame is found through the first view; if there is no view, a new frame is
        // made.
        if (CView* view = doc->GetNextView(pos)) frame = view->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        if (doc == nullptr) return nullptr;
        created = true;
    }
    if (frame == nullptr) {
        // Auto-delete is off while the frame is built, so a view that leaves during a failed
        // creation cannot make the document delete itself; the old setting is restored afterwards.
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (frame == nullptr) {
            // Only a document made by this call is deleted; a reused one stays open.
            if (created) delete doc;
            return nullptr;
        }
        frameCreated = true;
    }
    if (pathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            // Only a frame made by this call is destroyed.
            if (frameCreated) frame->DestroyWindow();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(pathName)) {
            if (frameCreated) frame->DestroyWindow();
            return nullptr;
        }
        // The path is set again after OnOpenDocument, so an override that does not call the base
        // still gets the path, the title and the recent-file entry.
        doc->SetPathName(pathName);
    }
    CWinApp* app = AfxGetApp();
    // The first frame created while there is no main window becomes the main window.
    if (frameCreated && app != nullptr && app->m_pMainWnd == nullptr) app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
