// Whether Windows itself is 64-bit, asked the same way from 32-bit and 64-bit code.
#pragma once

bool IsWindows64Bit();
