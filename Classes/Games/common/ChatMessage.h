#pragma once

#include <string>

/// What a chat message shows. An emoji travels as the file name of its picture.
struct ChatMessage {
    bool isEmoji = false;
    /// For an emoji, the path of its picture.
    std::string text;
};

/// Only a name in the emoji table is a picture, so no message can name any other file.
ChatMessage readChatMessage(const std::string& received);

/// The stock phrases travel in English, and each player reads them in their own language.
/// Any other text stays as it is.
std::string translatedPhrase(const std::string& phrase);

/// The message that stands for the emoji with this number; empty if there is none.
std::string emojiMessage(int number);
