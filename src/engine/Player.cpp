#include "engine/Player.h"

namespace quirzo {

std::int16_t NodiCorda(std::int16_t colonna) {
    switch (colonna) {
    case 1:
    case 5:
        return 3;
    case 2:
    case 4:
        return 5;
    case 3:
        return 7;
    default:
        return 0;
    }
}

void Player::CreaGiocatore(const std::string& Name, std::int16_t Turn,
                           const std::string& Immagine) {
    Nome = Name;
    Turno = Turn;
    Score = 0;
    Avatar = Immagine;
    colonna_ = 0;
    StartTurno = true;
    nFlags = 0;
}

bool Player::inTable(std::int16_t i, std::int16_t j) {
    return i >= 0 && i <= 6 && j >= 0 && j <= 3;
}

std::int16_t Player::Matrice(std::int16_t i, std::int16_t j) const {
    return inTable(i, j) ? cells_[i][j] : 0;
}

void Player::Matrice(std::int16_t i, std::int16_t j, std::int16_t X) {
    if (inTable(i, j)) cells_[i][j] = X;
}

std::int16_t Player::PosColonna(std::int16_t Col) const {
    return Matrice(Col, 0);
}

std::int16_t Player::PosTmpColonna() const {
    const std::int16_t t = Matrice(colonna_, 1);
    return t < 1 ? 0 : t;
}

bool Player::ColonnaIsWin(std::int16_t Col) const {
    return Matrice(Col, 0) >= PosBandiera;
}

void Player::colonna(std::int16_t value) {
    if (value >= 1 && value <= 5) colonna_ = value;
}

std::int16_t Player::AddTmpColonna() {
    const std::int16_t n = NodiCorda(colonna_);
    if (n == 0) return 0;
    auto& banked = cells_[colonna_][0];
    auto& tmp = cells_[colonna_][1];
    if (PosTmpColonna() >= n) {
        // Standing on the last node (or the flag is already won): this answer takes the flag.
        banked = tmp = PosBandiera;
    } else if (tmp > 0) {
        ++tmp;
    } else {
        // First right answer on this rope in this turn: the climb goes on from the banked node.
        tmp = static_cast<std::int16_t>(banked + 1);
        if (tmp > n) banked = tmp = PosBandiera;
    }
    return tmp;
}

std::int16_t Player::StopColonna() {
    const std::int16_t n = NodiCorda(colonna_);
    if (n == 0) return 0;
    auto& banked = cells_[colonna_][0];
    auto& tmp = cells_[colonna_][1];
    if (PosTmpColonna() > n) {
        banked = tmp = PosBandiera;
        return PosBandiera;
    }
    banked = tmp;
    tmp = 0;
    return banked;
}

std::int16_t Player::WrongRisposta() {
    cells_[colonna_][1] = 0;
    return cells_[colonna_][0];
}

} // namespace quirzo
