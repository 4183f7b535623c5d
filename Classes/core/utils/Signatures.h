#pragma once

#include <string>

/// Replaces `*out` by the 32 hexadecimal digits of the MD5 of `text`, up to its first NUL.
void setMd5(const std::string& text, std::string* out, bool upper);

/// The signature of the hall login, in lower case.
std::string getWSSign(int id, const std::string& token, const std::string& time);

/// The signature of an API call, in upper case.
std::string getHttpSign(const std::string& token, const std::string& time);
