// O fio de trabalho no navegador: o módulo corre num só fio (o do trabalhador da página), e o trabalho faz-se logo,
// no fio de quem o pede.
#include "core/Fios.hpp"

namespace zelta {

struct TFioDeTrabalho::TEstado {};

TFioDeTrabalho::TFioDeTrabalho(std::function<void()> trabalho) { trabalho(); }

TFioDeTrabalho::~TFioDeTrabalho() = default;

} // namespace zelta
