#pragma once

#include "player/player.h"
#include "player/words.h"

/// The scenario commands that stand for the interface's buttons. They click the real ones, and leave the pointer where
/// it is. A widget is known by its object's name: its English words, its hint, or a tool's scenario name.
namespace hamletry {

/// The topmost widget of that name that is on show, or null.
Object* FindWidget(std::string_view name);
/// Throws when there is no such widget.
Object& Widget(std::string_view name);
void Press(std::string_view name);

void ChooseTool(Player& player, Words& words);
void ChooseMode(Player& player, Words& words);
void RotateProp(Player& player, Words& words);
void ShowDay(Player& player, Words& words);
void ShowNight(Player& player, Words& words);
void SaveTown(Player& player, Words& words);

}  // namespace hamletry
