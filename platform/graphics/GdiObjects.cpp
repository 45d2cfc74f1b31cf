/*
 * Creates, looks up and frees pens, brushes, fonts, regions and bitmaps, whose handles are plain
 * pointers to the objects. Created objects are owned by one mutex-guarded table, while stock
 * objects live in a separate static structure that the table never sees. A lookup first checks
 * that the address is known to either of them, and only then reads the object's kind and casts it.
 * Deletion goes through the table alone, which is why it cannot free a stock object.
 */
#include "platform/graphics/GdiObjects.h"

#include <QtGui/QImage>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// Every live handle, so that a stale or foreign handle is refused instead of followed.
class HandleTable {
public:
    HGDIOBJ Add(std::unique_ptr<GdiObject> object) {
        const std::lock_guard lock(mutex_);
        // The address is read before the move empties the pointer; it serves as both key and
        // handle. The object must not be null, since CountOf reads through the keys.
        HGDIOBJ handle = object.get();
        objects_.emplace(handle, std::move(object));
        return handle;
    }
    bool Remove(HGDIOBJ handle) {
        const std::lock_guard lock(mutex_);
        // Erasing destroys the object while the lock is held, so a GdiObject destructor must not
        // call back into this table: the mutex is not recursive.
        return objects_.erase(handle) != 0;
    }
    bool Contains(HGDIOBJ handle) const {
        const std::lock_guard lock(mutex_);
        return objects_.count(handle) != 0;
    }
    int CountOf(GdiObjectKind kind) const {
        const std::lock_guard lock(mutex_);
        // Reading through the key is valid here because each entry owns the object its key points
        // to and the lock keeps entries from being erased.
        return int(std::count_if(objects_.begin(), objects_.end(),
                                 [kind](const auto& entry) { return entry.first->kind == kind; }));
    }

private:
    mutable std::mutex mutex_;
    std::map<HGDIOBJ, std::unique_ptr<GdiObject>> objects_;
};

HandleTable& ObjectTable() {
    static HandleTable table;
    return table;
}

struct StockObjects {
    GdiBrush whiteBrush{{bsSolid, clWhite}};
    GdiBrush ltGrayBrush{{bsSolid, 0xC0C0C0}};
    GdiBrush grayBrush{{bsSolid, 0x808080}};
    GdiBrush dkGrayBrush{{bsSolid, 0x404040}};
    GdiBrush blackBrush{{bsSolid, clBlack}};
    GdiBrush nullBrush{{bsClear, clWhite}};
    GdiPen whitePen{{psSolid, 1, clWhite}};
    GdiPen blackPen{{psSolid, 1, clBlack}};
    GdiPen nullPen{{psClear, 1, clBlack}};
    GdiFont systemFont{[] {
        LOGFONT f;
        // In LOGFONT a positive height is the cell height and a negative one, as in guiFont, the
        // character height without internal leading.
        f.lfHeight = 16;
        f.lfWeight = FW_BOLD;
        f.lfFaceName = QStringLiteral("System");
        return f;
    }()};
    GdiFont guiFont{[] {
        LOGFONT f;
        f.lfHeight = -11;
        f.lfFaceName = QStringLiteral("Tahoma");
        return f;
    }()};
    GdiBitmap onePixelBitmap{[] {
        auto image = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::black);
        return image;
    }()};

    GdiObject* Get(int index) {
        switch (index) {
            case WHITE_BRUSH:
                return &whiteBrush;
            case LTGRAY_BRUSH:
                return &ltGrayBrush;
            case GRAY_BRUSH:
                return &grayBrush;
            case DKGRAY_BRUSH:
                return &dkGrayBrush;
            case BLACK_BRUSH:
                return &blackBrush;
            case NULL_BRUSH:
                return &nullBrush;
            case WHITE_PEN:
                return &whitePen;
            case BLACK_PEN:
                return &blackPen;
            case NULL_PEN:
                return &nullPen;
            case SYSTEM_FONT:
                return &systemFont;
            case DEFAULT_GUI_FONT:
                return &guiFont;
            default:
                return nullptr;
        }
    }
    bool Owns(HGDIOBJ object) {
        // The bitmap has no stock index, so Get cannot find it and it needs its own test.
        if (object == &onePixelBitmap) {
            return true;
        }
        // Unused indices such as 9 make Get return nullptr, so a null argument would match there;
        // IsLive rules null out before calling.
        for (int i = WHITE_BRUSH; i <= DEFAULT_GUI_FONT; ++i) {
            if (Get(i) == object) {
                return true;
            }
        }
        return false;
    }
};

StockObjects& Stock() {
    static StockObjects stock;
    return stock;
}

bool IsLive(HGDIOBJ object) {
    return object != nullptr && (Stock().Owns(object) || ObjectTable().Contains(object));
}

template <typename T>
T* As(HGDIOBJ object, GdiObjectKind kind) {
    // Liveness must be tested first: reading kind through a deleted handle would touch freed
    // memory. The lock is released before this returns, so the result is usable only until the
    // handle is deleted.
    if (!IsLive(object) || object->kind != kind) {
        return nullptr;
    }
    return static_cast<T*>(object);
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    // The cast relies on PS_ constants and TPenStyle sharing their order, so PS_NULL (5) becomes
    // psClear. A style outside 0 to 6 falls back to a solid pen.
    const auto penStyle =
        (style >= PS_SOLID && style <= PS_INSIDEFRAME) ? TPenStyle(style) : psSolid;
    return RegisterGdiObject(std::make_unique<GdiPen>(PenSpec{penStyle, width, TColor(color)}));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return RegisterGdiObject(std::make_unique<GdiBrush>(BrushSpec{bsSolid, TColor(color)}));
}

HBRUSH CreateHatchBrush(int hatchStyle, COLORREF color) {
    // Hatch styles start at 0 but their brush styles follow bsSolid and bsClear, hence the offset:
    // HS_CROSS (4) gives 2 + 4 = 6, bsCross. Other values give a solid brush.
    const auto style = (hatchStyle >= HS_HORIZONTAL && hatchStyle <= HS_DIAGCROSS)
                           ? TBrushStyle(bsHorizontal + hatchStyle)
                           : bsSolid;
    return RegisterGdiObject(std::make_unique<GdiBrush>(BrushSpec{style, TColor(color)}));
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (logFont == nullptr) {
        return nullptr;
    }
    // The object keeps its own copy of the description, so the caller's structure may change or go
    // away afterwards.
    return RegisterGdiObject(std::make_unique<GdiFont>(*logFont));
}

bool DeleteObject(HGDIOBJ object) {
    return object != nullptr && ObjectTable().Remove(object);
}

HGDIOBJ RegisterGdiObject(std::unique_ptr<GdiObject> object) {
    return ObjectTable().Add(std::move(object));
}

int LiveGdiObjectCount(GdiObjectKind kind) {
    return ObjectTable().CountOf(kind);
}

HGDIOBJ GetStockObject(int index) {
    return Stock().Get(index);
}

HBITMAP StockBitmap() {
    return &Stock().onePixelBitmap;
}

const GdiPen* AsPen(HGDIOBJ object) {
    return As<GdiPen>(object, GdiObjectKind::Pen);
}
const GdiBrush* AsBrush(HGDIOBJ object) {
    return As<GdiBrush>(object, GdiObjectKind::Brush);
}
const GdiFont* AsFont(HGDIOBJ object) {
    return As<GdiFont>(object, GdiObjectKind::Font);
}
// Only regions are handed out as non-const, so a caller can alter the shape in place behind the
// same handle.
GdiRegion* AsRegion(HGDIOBJ object) {
    return As<GdiRegion>(object, GdiObjectKind::Region);
}
const GdiBitmap* AsBitmap(HGDIOBJ object) {
    return As<GdiBitmap>(object, GdiObjectKind::Bitmap);
}

void GdiHandle::Reset(HGDIOBJ object) {
    if (object_ != nullptr) {
        // The result is ignored on purpose of the design: a stock handle is simply refused by
        // DeleteObject, so a GdiHandle may hold one.
        DeleteObject(object_);
    }
    object_ = object;
}
