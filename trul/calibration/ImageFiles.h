// Loading a picture file into an image buffer through the image library, and the file dialog that picks one.
#pragma once

// Loads the file through CTwxImage and copies its 8-bit picture into the destination (row stride 4096,
// g_nBufferHeight rows) at the placement (ImagePlacementOf); what would fall outside the buffer is cut.
// 1 loaded; 0 after "Unable to load file:\n<path>" (or "Requested buffer not available." without a destination),
// the buffer unchanged.
int LoadImageFile(const char* path, unsigned char* destination, int placement);

// Lets the user choose a file ("Open Image File") and loads it into image buffer 1 (which 0) or 2 (any other
// value) at placement 0. 1 when a file was chosen, whatever the load gave; 0 on Cancel, or after "Requested
// buffer not available." when the scanner link has not provided that buffer (no dialog then).
int OpenImageFile(int which);
