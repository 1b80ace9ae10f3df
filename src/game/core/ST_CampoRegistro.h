// One member of a saved record: its name, its kind, where it lives in the record, how it is
// written to and read from a save stream and how the save tool shows and changes it. Each record
// lists its members in one table, in their declared order.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfDocument.h"

template <class T>
class ST_CampoRegistro {
 public:
  enum class Tipo { Entero, Booleano, Banderas };

  /// A 32-bit signed integer.
  static ST_CampoRegistro Entero(const char* nombre, int32_t T::*miembro) {
    ST_CampoRegistro c(nombre, Tipo::Entero);
    c.entero_ = miembro;
    return c;
  }
  /// A boolean.
  static ST_CampoRegistro Booleano(const char* nombre, bool T::*miembro) {
    ST_CampoRegistro c(nombre, Tipo::Booleano);
    c.booleano_ = miembro;
    return c;
  }
  /// A single-dimension array of booleans.
  static ST_CampoRegistro Banderas(const char* nombre, std::vector<bool> T::*miembro) {
    ST_CampoRegistro c(nombre, Tipo::Banderas);
    c.banderas_ = miembro;
    return c;
  }

  const std::string& Nombre() const { return nombre_; }
  Tipo GetTipo() const { return tipo_; }
  /// The number of flags of an array member; 0 for the others.
  size_t Longitud(const T& registro) const { return tipo_ == Tipo::Banderas ? (registro.*banderas_).size() : 0; }

  /// Adds this member of `registro` to `objeto` (arrays become objects of their own in `doc`).
  void Escribir(engine::NrbfDocument& doc, engine::NrbfObject& objeto, const T& registro) const {
    using engine::NrbfPrimitiveType;
    using engine::NrbfTypeInfo;
    using engine::NrbfValue;
    switch (tipo_) {
      case Tipo::Entero:
        objeto.AddMember(nombre_, NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(registro.*entero_));
        break;
      case Tipo::Booleano:
        objeto.AddMember(nombre_, NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean),
                         NrbfValue::Boolean(registro.*booleano_));
        break;
      case Tipo::Banderas: {
        std::vector<NrbfValue> elementos;
        elementos.reserve((registro.*banderas_).size());
        for (bool b : registro.*banderas_) elementos.push_back(NrbfValue::Boolean(b));
        int32_t id = doc.NewPrimitiveArray(NrbfPrimitiveType::Boolean, std::move(elementos)).Id();
        objeto.AddMember(nombre_, NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Boolean), NrbfValue::Reference(id));
        break;
      }
    }
  }

  /// Reads this member from `objeto` into `registro`, bound by name; false with `error` when it
  /// is missing or holds a value of another kind.
  bool Leer(const engine::NrbfDocument& doc, const engine::NrbfObject& objeto, T& registro, std::string& error) const {
    using engine::NrbfPrimitiveType;
    const engine::NrbfObject::Member* m = objeto.FindMember(nombre_);
    if (!m) {
      error = "member " + nombre_ + " is missing";
      return false;
    }
    switch (tipo_) {
      case Tipo::Entero:
        if (!m->value.Is(NrbfPrimitiveType::Int32)) return Falla(error, "a 32-bit integer", m->value.Describe());
        registro.*entero_ = static_cast<int32_t>(m->value.AsSigned());
        return true;
      case Tipo::Booleano:
        if (!m->value.Is(NrbfPrimitiveType::Boolean)) return Falla(error, "a boolean", m->value.Describe());
        registro.*booleano_ = m->value.AsBoolean();
        return true;
      case Tipo::Banderas: {
        const engine::NrbfObject* array = doc.Resolve(m->value);
        bool esBanderas = array && array->IsArray() && array->Lengths().size() == 1 &&
                          array->ElementType().binaryType == engine::NrbfBinaryType::Primitive &&
                          array->ElementType().primitiveType == NrbfPrimitiveType::Boolean;
        if (!esBanderas)
          return Falla(error, "an array of booleans", array ? array->Describe() : m->value.Describe());
        std::vector<bool> banderas;
        banderas.reserve(array->Elements().size());
        for (const engine::NrbfValue& v : array->Elements()) banderas.push_back(v.AsBoolean());
        registro.*banderas_ = std::move(banderas);
        return true;
      }
    }
    return false;
  }

  /// The line the save tool prints: "nombre=10", "nombre=true", "nombre[10]=1000000000".
  std::string Linea(const T& registro) const {
    switch (tipo_) {
      case Tipo::Entero: return nombre_ + "=" + std::to_string(registro.*entero_);
      case Tipo::Booleano: return nombre_ + "=" + (registro.*booleano_ ? "true" : "false");
      case Tipo::Banderas: {
        const std::vector<bool>& b = registro.*banderas_;
        std::string linea = nombre_ + "[" + std::to_string(b.size()) + "]=";
        for (bool bit : b) linea += bit ? '1' : '0';
        return linea;
      }
    }
    return nombre_;
  }

  /// Sets the member from its text form: a decimal integer, true/false, or a string of 0 and 1
  /// as long as the array already is.
  bool Asignar(T& registro, std::string_view texto, std::string& error) const {
    switch (tipo_) {
      case Tipo::Entero: {
        int32_t v = 0;
        auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
        if (ec != std::errc() || fin != texto.data() + texto.size() || texto.empty()) {
          error = nombre_ + " takes a 32-bit integer, not '" + std::string(texto) + "'";
          return false;
        }
        registro.*entero_ = v;
        return true;
      }
      case Tipo::Booleano:
        if (texto != "true" && texto != "false") {
          error = nombre_ + " takes true or false, not '" + std::string(texto) + "'";
          return false;
        }
        registro.*booleano_ = texto == "true";
        return true;
      case Tipo::Banderas: {
        std::vector<bool>& b = registro.*banderas_;
        if (texto.size() != b.size() || texto.find_first_not_of("01") != std::string_view::npos) {
          error = nombre_ + " takes " + std::to_string(b.size()) + " characters 0 or 1, not '" + std::string(texto) + "'";
          return false;
        }
        for (size_t i = 0; i < b.size(); ++i) b[i] = texto[i] == '1';
        return true;
      }
    }
    return false;
  }

 private:
  ST_CampoRegistro(const char* nombre, Tipo tipo) : nombre_(nombre), tipo_(tipo) {}

  bool Falla(std::string& error, const char* esperado, const std::string& encontrado) const {
    error = "member " + nombre_ + " should hold " + esperado + ", not " + encontrado;
    return false;
  }

  std::string nombre_;
  Tipo tipo_;
  int32_t T::*entero_ = nullptr;
  bool T::*booleano_ = nullptr;
  std::vector<bool> T::*banderas_ = nullptr;
};
