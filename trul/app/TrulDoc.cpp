// CTrulDoc: the empty document of the single-document framework.
#include "TrulDoc.h"

IMPLEMENT_DYNCREATE(CTrulDoc, CDocument)

BEGIN_MESSAGE_MAP(CTrulDoc, CDocument)
END_MESSAGE_MAP()

CTrulDoc::CTrulDoc() {}
CTrulDoc::~CTrulDoc() {}

// The program never reads or writes a document file.
void CTrulDoc::Serialize(CArchive&) {}

BOOL CTrulDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}
