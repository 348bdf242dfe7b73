// The files this library carries as resources of type "BIN", language 1033.
#pragma once

#define IDR_DIFXAPI_32 101  // driver-install library, 32-bit build
#define IDR_DIFXAPI_64 102  // driver-install library, 64-bit build
#define IDR_PORTKIT_32 103  // Portkit, the 32-bit console installer
#define IDR_PORTKIT_64 104  // PortkitX, the 64-bit console installer
