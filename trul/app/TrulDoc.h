// CTrulDoc: the program's document, which holds no data; it exists because the framework's document template
// needs one.
#pragma once

#include "afxwin.h"

class CTrulDoc : public CDocument {
    DECLARE_DYNCREATE(CTrulDoc)
public:
    CTrulDoc();
    ~CTrulDoc() override;
    void Serialize(CArchive& archive) override;
    BOOL OnNewDocument() override;

    DECLARE_MESSAGE_MAP()
};
