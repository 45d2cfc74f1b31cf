// Room for a file's new content, made sure of before a write in place touches the old one: a
// write cut short there would leave the file neither old nor new.
#pragma once

#include <cstddef>

// Whether a write in place that runs out of room can write the old content back (a copy of it
// was kept), so that a file system that reserves nothing ahead may be left to the writes.
enum class OldContent { Kept, NotKept };

// 0 when Length bytes may be written into the regular file open as Fd from its start: EFBIG
// past the process's file size limit, ENOSPC or EDQUOT where the file system cannot reserve the
// blocks (the reservation keeps the file's length and content). Where the file system reserves
// nothing ahead, a write whose old content is not kept needs the blocks it adds free on the file
// system to ordinary users (the blocks kept for root left out), with a margin for the blocks that
// map them (ENOSPC otherwise, or the errno of the look); one whose old content is kept is left to
// the writes.
int ReserveRoom(int Fd, std::size_t Length, OldContent Old);
