// A premultiplied ARGB image whose pixels are all transparent.
#pragma once

#include <QtGui/QImage>

// Null when the pixels cannot be had, as a QImage of that size would be. The pixels come zeroed
// from the allocator: filling a fresh image costs a pass over all of it (and Qt hands the fill of
// a large one to its thread pool), which painting a whole window each time cannot afford.
QImage TransparentImage(const QSize& size);
