/*
 * Works out which colours a button face gets from its state and the appearance's colour sets. One
 * set is picked by state, mixed with others while the glow timer runs, and then partly or wholly
 * replaced by the group, disabled and focus rules. The order of those steps is the priority: a
 * later one overrides an earlier one. The caption colour is chosen separately at the end, and
 * nothing is remembered between calls.
 */
#include "office/glow/GlowFaceColors.h"

#include "edits/AdvOfficeStatusDraw.h"

namespace {

// The four face colours of A mixed over B; border and kinds are those of Base.
TGlowColorSet BlendFace(TGlowColorSet Base, const TGlowColorSet& A, const TGlowColorSet& B,
                        int Percent) {
    // Percent is the share of A, so 100 shows A alone and 0 shows B alone.
    Base.Color = BlendColor(A.Color, B.Color, Percent);
    Base.ColorTo = BlendColor(A.ColorTo, B.ColorTo, Percent);
    Base.ColorMirror = BlendColor(A.ColorMirror, B.ColorMirror, Percent);
    Base.ColorMirrorTo = BlendColor(A.ColorMirrorTo, B.ColorMirrorTo, Percent);
    return Base;
}

TGlowColorSet BlendFaceAndBorder(const TGlowColorSet& Base, const TGlowColorSet& A,
                                 const TGlowColorSet& B, int Percent) {
    TGlowColorSet set = BlendFace(Base, A, B, Percent);
    set.BorderColor = BlendColor(A.BorderColor, B.BorderColor, Percent);
    return set;
}

bool IsDisabled(const TGlowFaceInput& In) {
    return In.State == absDisabled || !In.Enabled;
}

// The set of the state, before any mixing.
TGlowColorSet StateSet(const TGlowButtonAppearance& A, const TGlowFaceInput& In, bool& DownState) {
    // The first match wins: disabled, pressed push button, checked, hot, normal. With ShowDisabled
    // off, a disabled button falls through to the later tests. DownState is only ever raised here,
    // so the caller must pass it in as false.
    const bool checkDown = In.Style == bsCheck && In.State == absDown;
    if (IsDisabled(In) && In.ShowDisabled) {
        return A.Set(GlowSet::Disabled);
    }
    if (In.State == absDown && In.Style == bsButton) {
        DownState = true;
        return A.Set(GlowSet::Down);
    }
    if (In.State == absExclusive || checkDown) {
        const bool pushFades = In.MouseInControl ||
                               (In.Style == bsButton && (In.GroupIndex < 1 || In.State == absDown));
        if (In.GlowTimerRunning && pushFades) {
            // StepPush fades from down to checked: at 30 the face is 30 percent checked and 70
            // percent down.
            return BlendFace(A.Set(GlowSet::Checked), A.Set(GlowSet::Checked), A.Set(GlowSet::Down),
                             In.StepPush);
        }
        return A.Set(GlowSet::Checked);
    }
    if (In.Hot) {
        DownState = true;
        return A.Set(GlowSet::Hot);
    }
    return A.Set(GlowSet::Normal);
}

// The animation's mixing, while the glow timer runs; the gradient kinds are never mixed.
TGlowColorSet MixGlow(const TGlowButtonAppearance& A, const TGlowFaceInput& In,
                      const TGlowColorSet& Set) {
    // Mixed colours come straight from the appearance's sets; Set supplies the gradient kinds, and
    // also the border where only the face is blended.
    const bool checkDown = In.Style == bsCheck && In.State == absDown;
    const TGlowColorSet& hot = A.Set(GlowSet::Hot);
    const TGlowColorSet& down = A.Set(GlowSet::Down);
    const TGlowColorSet& checked = A.Set(GlowSet::Checked);
    if (In.Down || In.Transparent || In.State == absExclusive || checkDown) {
        if (checkDown && In.Down) {
            // The pointer's place sets the direction of the fade. At StepPush 25 the face is 25
            // percent checked over down with the pointer inside, and 25 percent down over checked
            // with it outside.
            return In.MouseInControl ? BlendFace(Set, checked, down, In.StepPush)
                                     : BlendFace(Set, down, checked, In.StepPush);
        }
        if (In.Down && In.State != absExclusive && !In.KeepDown) {
            return BlendFaceAndBorder(Set, down, hot, In.StepPush);
        }
        // Returned as it is, which also preserves the push fade StateSet may already have mixed
        // in.
        return Set;
    }
    // StepHover 0 is the normal face and 100 the hot one.
    return BlendFaceAndBorder(Set, hot, A.Set(GlowSet::Normal), In.StepHover);
}

// Later tests override earlier ones, so a check button that is both hot and down gets the checked
// colour. absExclusive has no test of its own and keeps the hot or plain colour.
TColor FontColorOf(const TGlowButtonAppearance& A, const TGlowFaceInput& In) {
    TColor colour = In.FontColor;
    if (In.Hot) {
        colour = A.TextColorHot();
    }
    if (In.State == absDown) {
        colour = A.TextColorDown();
    }
    if (In.Style == bsCheck && In.State == absDown) {
        colour = A.TextColorChecked();
    }
    return colour;
}

}  // namespace

// The percentage limits are tested before clNone: a clNone C1 at 100 gives clNone, yet at 99 it
// gives C2. In between, a single unset colour yields the other one at full strength.
TColor BlendColor(TColor C1, TColor C2, int Percent) {
    if (Percent >= 100) {
        return C1;
    }
    if (Percent <= 0 || C1 == clNone) {
        return C2;
    }
    if (C2 == clNone) {
        return C1;
    }
    return AdvOfficeStatusBar::BlendColor(C1, C2, Percent);
}

TGlowFaceColors GlowFaceColors(const TGlowButtonAppearance& Appearance, const TGlowFaceInput& In) {
    TGlowFaceColors face;
    face.Set = StateSet(Appearance, In, face.DownState);
    if (face.Set.ColorMirror == clNone) {
        face.Set.ColorMirror = face.Set.Color;
    }
    if (In.GlowTimerRunning) {
        face.Set = MixGlow(Appearance, In, face.Set);
    }
    if ((In.MouseInControl || In.MouseDown) && In.DropDownButton) {
        face.DropDownHot = In.InButton ? 1 : 2;
    }
    // Grouped buttons held down under the Office 2003 and classic styles keep the normal border.
    if (In.Position != bpStandalone && In.Down && In.ComponentStyle <= tsOffice2003Classic) {
        // Has to follow MixGlow, which can mix the border as well. The test above relies on the
        // order of the TAdvStyle values.
        face.Set.BorderColor = Appearance.Set(GlowSet::Normal).BorderColor;
    }
    // StateSet already chose this set, but the mixing and the group border may have altered it
    // since.
    if (IsDisabled(In) && In.ShowDisabled) {
        face.Set = Appearance.Set(GlowSet::Disabled);
    }
    // Being last, this replaces whatever the earlier steps chose, except on a pressed face.
    if (In.Focused && (In.FocusType == ftHot || In.FocusType == ftHotBorder) && !In.Down) {
        face.Set = Appearance.Set(GlowSet::Hot);
        face.DownState = true;
    }
    face.FontColor = FontColorOf(Appearance, In);
    return face;
}
