/*
 * Serves a QTableView with rows of strings under fixed headings. Rows arrive whole through
 * ImpostaRighe and are reordered by Ordina, each inside a single model reset. data, setData and
 * flags answer the view cell by cell. A column marked in the read-only vector gets no editable
 * flag and refuses setData. Edits stay in m_righe, which Righe exposes.
 */
#include "common/ModelloGriglia.h"

#include <algorithm>

ModelloGriglia::ModelloGriglia(QStringList intestazioni, std::vector<bool> solaLettura, QObject* genitore)
    : QAbstractTableModel(genitore), m_intestazioni(std::move(intestazioni)), m_solaLettura(std::move(solaLettura))
{
}

void ModelloGriglia::ImpostaRighe(std::vector<QStringList> righe)
{
    const qsizetype colonne = m_intestazioni.size();
    // Every row is made as wide as the headings, so cell access needs no per-row range check. With
    // 3 headings, {"a"} becomes {"a","",""} and {"a","b","c","d"} loses "d".
    for (QStringList& riga : righe)
        if (riga.size() != colonne)
            riga.resize(colonne);
    // The reset brackets the swap, so attached views drop their indexes and read everything again.
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

void ModelloGriglia::Ordina(int colonna)
{
    beginResetModel();
    // stable_sort keeps equal rows in their present order. Sorting by one column and then another
    // therefore leaves ties ordered by the earlier sort.
    std::stable_sort(m_righe.begin(), m_righe.end(), [colonna](const QStringList& a, const QStringList& b) {
        return QString::compare(a[colonna], b[colonna], Qt::CaseInsensitive) < 0;
    });
    endResetModel();
}

bool ModelloGriglia::SolaLettura(int colonna) const
{
    // A negative column or one beyond the vector counts as editable.
    return colonna >= 0 && size_t(colonna) < m_solaLettura.size() && m_solaLettura[size_t(colonna)];
}

int ModelloGriglia::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloGriglia::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : int(m_intestazioni.size());
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const
{
    // Display and edit roles return the same text, so an editor opens on the cell's current
    // content.
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid) || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole))
        return QVariant();
    return m_righe[size_t(indice.row())][indice.column()];
}

bool ModelloGriglia::setData(const QModelIndex& indice, const QVariant& valore, int ruolo)
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid) || ruolo != Qt::EditRole || SolaLettura(indice.column()))
        return false;
    QString& cella = m_righe[size_t(indice.row())][indice.column()];
    const QString testo = valore.toString();
    // Setting the same text again returns true but emits no change.
    if (cella != testo) {
        cella = testo;
        emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& indice) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return SolaLettura(indice.column()) ? f : f | Qt::ItemIsEditable;
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 &&
        sezione < m_intestazioni.size())
        return m_intestazioni[sezione];
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}
