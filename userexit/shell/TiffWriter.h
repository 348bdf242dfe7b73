// The shell's TIFF page writer: one file at a time, pages appended with their image and CLIP_HEADER, and the
// file cut back to the start of a group of pages. Never throws and shows no message.
#pragma once

#include "ClipHeader.h"

#include <windows.h>

// Mode 0 creates the file (emptying one that exists) with the 8-byte header; mode 1 appends to an existing
// file or creates it as mode 0; any other mode appends to an existing file.
BOOL OpenTiffFile(const char* path, int mode);
// Appends one page. A page that cannot be written completely is taken out again, so the file stays a valid
// TIFF file ending where it ended before.
BOOL AppendTiffPage(CLIP_HEADER* page);
void CloseTiffFile();
// Cuts the file back to the start of the current group's pages when groupId is the current group.
BOOL RemoveLastPages(int groupId);
