#pragma once
// The texts of a grid shown by a QTableView: rows of strings under one heading per column.
// Cells of a read-only column refuse editing; the others keep what the user types, in the
// grid only. The rows are given all at once, so a view hears one reset, not a signal per cell.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    // `solaLettura[c]` marks column c read-only; a column beyond the vector is editable.
    ModelloGriglia(QStringList intestazioni, std::vector<bool> solaLettura, QObject* genitore = nullptr);

    // Replaces every row; each row is padded with empty cells or cut to the columns.
    void ImpostaRighe(std::vector<QStringList> righe);
    // Sorts the rows, each moving whole, by the text of one column ignoring case; rows
    // with equal texts keep their order.
    void Ordina(int colonna);
    // The rows as they stand, edits included.
    const std::vector<QStringList>& Righe() const { return m_righe; }
    bool SolaLettura(int colonna) const;

    int rowCount(const QModelIndex& genitore = QModelIndex()) const override;
    int columnCount(const QModelIndex& genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    QStringList m_intestazioni;
    std::vector<bool> m_solaLettura;
    std::vector<QStringList> m_righe;
};
