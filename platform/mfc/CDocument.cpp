/*
 * Keeps a document's list of views, its title and its path, and closes the document by destroying
 * the frames of its views. Views join with AddView and leave with RemoveView. When the last view
 * leaves a document with m_bAutoDelete set, the document closes and deletes itself. Commands go to
 * the document's map first and then to its template's.
 */
#include "CDocument.h"

#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() : m_pDocTemplate(nullptr), m_bModified(FALSE), m_bAutoDelete(TRUE) {}

CDocument::~CDocument()
{
    // Views that outlive the document keep no pointer to it, and the template forgets it.
    for (CView* view : m_viewList) view->m_pDocument = nullptr;
    m_viewList.clear();
    if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* pathName)
{
    DeleteContents();
    SetPathName(pathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Closing the frames destroys the views, which leave the document.
    BOOL autoDelete = m_bAutoDelete;
    // Auto-delete is held off during the loop, so RemoveView does not call OnCloseDocument again
    // when the last view leaves.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && frame->m_hWnd != nullptr) frame->DestroyWindow();
        else
            RemoveView(view);
        // Removes the view if destroying its frame did not; without this the loop could repeat
        // forever on the same view.
        if (!m_viewList.empty() && m_viewList.front() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // After this the object is gone, and callers must not touch it.
    if (m_bAutoDelete) delete this;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::AddView(CView* view)
{
    // Null and duplicate views are ignored.
    if (view == nullptr || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) return;
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto found = std::find(m_viewList.begin(), m_viewList.end(), view);
    if (found == m_viewList.end()) return;
    m_viewList.erase(found);
    view->m_pDocument = nullptr;
    // With auto-delete set, this may delete the document, so callers must not use it afterwards.
    if (m_viewList.empty() && m_bAutoDelete) OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : AfxIndexToPosition(0);
}

// pos encodes an index through AfxIndexToPosition; after the last view pos becomes NULL, and an
// out-of-range pos returns NULL.
CView* CDocument::GetNextView(POSITION& pos) const
{
    size_t index = AfxPositionToIndex(pos);
    if (index >= m_viewList.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_viewList.size() ? AfxIndexToPosition(index + 1) : nullptr;
    return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // Iterates over a copy, so a view added or removed inside OnUpdate does not break the loop.
    std::vector<CView*> views = m_viewList;
    for (CView* view : views)
        if (view != sender) view->OnUpdate(sender, hint, hintObject);
}

void CDocument::SetTitle(const char* title)
{
    m_strTitle = title;
}

void CDocument::SetPathName(const char* pathName, BOOL addToMRU)
{
    m_strPathName = pathName;
    CString title = pathName;
    // The title is the part after the last backslash. With no backslash, ReverseFind gives -1 and
    // the whole path becomes the title; for example, C:\a\b.txt gives b.txt.
    int slash = title.ReverseFind('\\');
    SetTitle(title.Mid(slash + 1));
    if (addToMRU) {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(pathName);
    }
}
