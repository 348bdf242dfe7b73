// The shell's TIFF page writer: one file at a time, pages appended with their image and CLIP_HEADER, and the
// file cut back to the start of a group of pages. Never throws and shows no message.
#pragma once

#include "ClipHeader.h"

#include <windows.h>

// Mode 0 creates the file (emptying one that exists) with the 8-byte header; mode 1 appends to an existing
// file or creates it as mode 0; any other mode appends to an existing file. An existing file is appended to
// only when it is laid out as this writer leaves its files: the little-endian header, an even size of 8 bytes
// up to 4 GiB, and a chain of directories from the header whose end (a next-IFD link of 0) is the file's last
// 4 bytes. Any other existing file, an empty one too, is refused and left as it is.
BOOL OpenTiffFile(const char* path, int mode);
// How a page's TIFF tags describe its pixel data: compression (1, 3, 4 or 32773), the CCITT coding options and
// the bits per sample.
struct TIFF_PAGE_TAGS {
    uint16_t compression;
    uint32_t codingOptions;
    uint16_t bitsPerSample;
};

// The tags of a page whose header describes its data: the header's compression, options and bits per sample,
// except that CCITT data (compression 3 or 4) is always one bit per sample.
TIFF_PAGE_TAGS TiffTagsOfHeader(const CLIP_HEADER& page);

// Appends one page, its tags taken from its header (TiffTagsOfHeader). A page that would end past the 32-bit
// offsets (0xFFFFFFFF) is refused before anything is written; a page that cannot be written completely is
// taken out again, so the file stays a valid TIFF file ending where it ended before.
BOOL AppendTiffPage(CLIP_HEADER* page);
// The same with the tags given apart from the header, which is stored as it is.
BOOL AppendTiffPageTagged(CLIP_HEADER* page, const TIFF_PAGE_TAGS& tags);
void CloseTiffFile();
// Cuts the file back to the start of the current group's pages when groupId is the current group; it never
// makes the file longer.
BOOL RemoveLastPages(int groupId);
