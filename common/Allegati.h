#pragma once
// The three attachment slots of a record: each a file name and a description, kept in hidden
// labels of the window that the attachment dialog reads and writes back by name.
#include <array>

struct SlotAllegato {
    const char* etichettaFile;   // the hidden label of the file name
    const char* campoFile;       // its record field
    const char* etichettaDesc;   // the hidden label of the description
    const char* campoDesc;
};

// Slot 1..3 at index 0..2.
inline constexpr std::array<SlotAllegato, 3> kSlotAllegati{{
    {"lblFile01", "File01", "lblDesc01", "Desc01"},
    {"lblFile02", "File02", "lblDesc02", "Desc02"},
    {"lblFile03", "File03", "lblDesc03", "Desc03"},
}};
