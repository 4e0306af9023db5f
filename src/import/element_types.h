// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace rowstaking {

enum class ElementGroup { Existing, Proposed };

/// One right-of-way element type: a check box of the main window and the descriptor that a
/// point's Element must equal (any letter case) to pass it. Captions and descriptors differ in
/// places ("Existing Prop. Line" stakes "Existing Prop Line"); the descriptor is what counts.
struct ElementType {
    std::string_view control;
    std::string_view caption;
    ElementGroup group;
    std::string_view descriptor;
};

/// The fourteen element types in the order the element filter tests them. The main window
/// shows the last two proposed boxes the other way round (Minimum ROW Line above C.A.).
inline constexpr std::array<ElementType, 14> kElementTypes = {{
    {"chkERRRL", "Existing RR Row Line", ElementGroup::Existing, "Existing RR ROW Line"},
    {"chkERRCL", "Existing RR CL", ElementGroup::Existing, "Existing RR CL"},
    {"chkERRE", "Existing RR EASE", ElementGroup::Existing, "Existing RR Ease"},
    {"chkER", "Existing ROW", ElementGroup::Existing, "Existing ROW"},
    {"chkEPL", "Existing Prop. Line", ElementGroup::Existing, "Existing Prop Line"},
    {"chkEE", "Existing EASE", ElementGroup::Existing, "Existing Ease"},
    {"chkECA", "Existing C.A.", ElementGroup::Existing, "Existing C.A."},
    {"chkNRRTE", "New RR TEMP. EASE", ElementGroup::Proposed, "New RR Temp Ease"},
    {"chkNRRPE", "New RR PERM. EASE", ElementGroup::Proposed, "New RR Perm Ease"},
    {"chkNR", "New ROW", ElementGroup::Proposed, "New ROW"},
    {"chkNPE", "New PERM. EASE", ElementGroup::Proposed, "New Perm Ease"},
    {"chkNTE", "New TEMP. EASE", ElementGroup::Proposed, "New Temp Ease"},
    {"chkNCA", "New C.A.", ElementGroup::Proposed, "New C.A."},
    {"chkNMRL", "New Minimum ROW Line", ElementGroup::Proposed, "New Minimum ROW Line"},
}};

/// The selection methods of the method box, in the order of its list.
inline constexpr std::array<std::string_view, 4> kSelectionMethods = {"INCREMENT", "CONTROL POINTS", "END POINTS",
                                                                      "ALL"};

} // namespace rowstaking
