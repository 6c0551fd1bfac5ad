#pragma once

// Registers the pictures of the guide and the release-notes windows (":/images/cn.png", "en.png", "ru.png",
// "update.png", "Icon_464.ico"); they are compiled into the static application library. Safe to call often.
void registerSelfUpdateArt();
