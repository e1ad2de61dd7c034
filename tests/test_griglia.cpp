/*
 * Checks that ModelloGriglia fits every row to the header count and that setData honours the
 * editable flags.
 */
#include "common/ModelloGriglia.h"

#include <gtest/gtest.h>

TEST(ModelloGriglia, RowsOfAnyLengthFillEveryColumnAndOnlyEditableCellsTakeText)
{
    // Three columns but two flags; with these, column 2 takes text and column 1 refuses it.
    ModelloGriglia m({"N.", "Nome", "Note"}, {true, true});
    // Rows of one, four and zero cells all come out three wide.
    m.ImpostaRighe({{"1"}, {"2", "Rossi", "nota", "oltre"}, {}});
    ASSERT_EQ(m.rowCount(), 3);
    for (const QStringList& riga : m.Righe())
        EXPECT_EQ(riga.size(), 3);
    EXPECT_EQ(m.index(0, 2).data().toString(), "");
    EXPECT_EQ(m.index(1, 2).data().toString(), "nota");

    // An empty cell of an editable column takes text; a read-only one refuses it.
    EXPECT_TRUE(m.setData(m.index(2, 2), "nuova"));
    EXPECT_FALSE(m.setData(m.index(2, 1), "Verdi"));
    EXPECT_EQ(m.Righe()[2], (QStringList{"", "", "nuova"}));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), "Note");
}
