// Block sampling along the timing-mark rows of a calibration sheet: the mean grey of small blocks of image
// buffer 1 just above the marks, each block painted over (180) once it has been read.
#pragma once

enum { SAMPLED_BLOCK_GREY = 180 };

// Mean grey of the block whose top-left pixel is (row, column) in image buffer 1, addressed with the row stride
// g_nBufferWidth: 13 rows of 9 pixels for the 7700x family, 21 rows of 7 otherwise. The block is then set to
// 180. -1, with nothing read or written, when the block does not lie wholly inside the buffer
// (g_nBufferWidth × g_nBufferHeight).
int SampleBlock(int column, int row);

// 100 blocks evenly spread along the row just above mark k (1-based) of the head's timing-mark table, into
// g_aMarkSamples[head]; the last block's mean. -1 and nothing sampled when k is not a mark of the table (1-101).
int SampleAlongMark(int head, int width, int k);

// 20 blocks along each of marks k to k + 4, into g_aMarkGroupSamples[head]; 100. 0 and nothing sampled when
// those five marks are not all in the table (k from 1 to 97).
int SampleAlongMarks(int head, int k);
