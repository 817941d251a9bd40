#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The program's own settings registry: keys form a tree of folders under a
// root folder per predefined root key; each value is a file holding its type
// number and its raw bytes. Calls return 0 on success, a non-zero code otherwise.
namespace Registro {

using Handle = std::uint32_t;

inline constexpr Handle HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr Handle HKEY_CURRENT_USER = 0x80000001u;
inline constexpr Handle HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr Handle HKEY_USERS = 0x80000003u;

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

inline constexpr long Riuscito = 0;
inline constexpr long NonTrovato = 2;
inline constexpr long AccessoNegato = 5;
inline constexpr long HandleNonValido = 6;

// Folder that holds a predefined root; tests point it at a folder of their own.
void impostaCartellaRadice(Handle radice, const QString& cartella);
QString cartellaRadice(Handle radice);

long apriChiave(Handle padre, const QString& sottochiave, std::uint32_t accesso, Handle* risultato);
long creaChiave(Handle padre, const QString& sottochiave, std::uint32_t accesso, Handle* risultato);
long chiudiChiave(Handle chiave);
long scriviValore(Handle chiave, const QString& nome, std::uint32_t tipo, const QByteArray& dati);
long leggiValore(Handle chiave, const QString& nome, std::uint32_t* tipo, QByteArray* dati);

}  // namespace Registro
