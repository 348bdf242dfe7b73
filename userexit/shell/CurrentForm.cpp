/*
 * Indexes the application's forms, layouts and pages by the gate's 1-based form and page numbers.
 */
#include "CurrentForm.h"

#include "ExitContext.h"

FORM_DEF* CurrentForm()
{
    return &GetApplicationDef()->forms[GetGateParams()->formNumber - 1];
}

RECORD_LAYOUT* CurrentLayout()
{
    return &GetApplicationDef()->layouts[CurrentForm()->layoutIndex];
}

PAGE_DEF* CurrentPage()
{
    return &CurrentForm()->pages[GetGateParams()->pageNumber - 1];
}
