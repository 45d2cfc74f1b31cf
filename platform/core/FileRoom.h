// Room for a file's new content, made sure of before a write in place touches the old one: a
// write cut short there would leave the file neither old nor new.
#pragma once

#include <cstddef>

// 0 when Length bytes may be written into the regular file open as Fd from its start: EFBIG
// past the process's file size limit, ENOSPC or EDQUOT where the file system cannot reserve the
// blocks (the reservation keeps the file's length and content). A file system that reserves
// nothing ahead is left to the writes.
int ReserveRoom(int Fd, std::size_t Length);
