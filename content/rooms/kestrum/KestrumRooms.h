#pragma once
// The two Kestrum rooms of chapter 1's map: the study "Level535", whose book wall must be tapped
// open before play, and the bedroom "Level539".

namespace game::content {

void BuildLevel535Scene();
void BuildLevel539Scene();

}  // namespace game::content
