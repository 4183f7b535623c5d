#include "Hall/utils/ApiAnswer.h"

#include "storage/Json.h"

ApiAnswer::ApiAnswer(std::string text)
    : text_(std::move(text)), root_(engine::parseJson(text_).value_or(engine::Value()))
{
}
