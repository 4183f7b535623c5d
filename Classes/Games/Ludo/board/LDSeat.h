#pragma once

#include "core/Engine.h"

class LDDie;

/// What every player's seat has, offline and online: its corner of the screen, the name, the die,
/// the row of thrown dice that takes the name's place, and the no-entry mark.
class LDSeat : public Node {
public:
    virtual void playerThrowBegin() = 0;
    virtual void playerThrowEnd() = 0;
    virtual void playerSelectBegin() {}
    virtual void playerSelectEnd() {}
    /// Whether the turn is this player's, from the first throw to the last move.
    virtual void showTurn(bool /*isOwnTurn*/) {}

    /// Rolls the die; once it shows `value`, that value joins the row.
    void playerThrowResult(int value);
    /// Empties the row and puts the die to rest.
    void resetThrowNum();
    /// False puts a mark on the first square of the home column. The seat must have its parent.
    void setCanEntry(bool canEnter);

protected:
    /// Takes corner `seat`, loads the layout, puts the die into its "dice_node" and shows `name` in
    /// its text `nameLabel`. Returns the layout's root, or null if that is faulty.
    Node* initSeat(const std::string& layoutPath, int seat, std::string_view nameLabel,
                   const std::string& name);
    /// In the layout's "bg", shows the frame of `colour`, which it returns, around the avatar.
    static Node& showHead(Node& headBg, int colour, const std::string& faceUrl = {});
    static void keepBobbing(Node& arrow);

    Label& nameText() const { return *nameText_; }
    void addThrowNum(int value);
    /// Takes the newest die, if any, out of the row.
    void removeNewestThrowNum();

    /// The die has come to rest and joined the row.
    virtual void onDieLanded() {}
    void onEnter() override;

private:
    void reduceThrowNum(int value);
    void arrangeThrownDice();

    int seat_ = 0;
    Label* nameText_ = nullptr;
    LDDie* diceAnimation_ = nullptr;
    /// Oldest first, each tagged with its value.
    std::vector<Node*> thrownDice_;
    Node* noEntryMark_ = nullptr;
};
