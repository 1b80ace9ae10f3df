{
 "lines": [
  {
   "key": "sc-car-cargando",
   "line": [
    "Cargando..."
   ]
  },
  {
   "key": "sc-comic-jugar",
   "line": [
    "Jugar"
   ]
  },
  {
   "key": "dificultad-fantasma-n",
   "line": [
    "Fantasma"
   ]
  },
  {
   "key": "dificultad-fantasma-t1",
   "line": [
    "El muñeco no puede verte: eres un fantasma."
   ]
  },
  {
   "key": "dificultad-fantasma-t2",
   "line": [
    "Aun así, te oye y corre hacia cada ruido."
   ]
  },
  {
   "key": "dificultad-fantasma-t3",
   "line": [
    "Empieza a patrullar en cuanto llegas."
   ]
  },
  {
   "key": "dificultad-fantasma-t4",
   "line": [
    "Los dos gatos rondan la casa."
   ]
  },
  {
   "key": "dificultad-fantasma-t5",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-fantasma-t6",
   "line": [
    "Debes resolver los 6 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-facil-n",
   "line": [
    "Fácil"
   ]
  },
  {
   "key": "dificultad-facil-t1",
   "line": [
    "El muñeco es lento y tarda en abrir las puertas."
   ]
  },
  {
   "key": "dificultad-facil-t2",
   "line": [
    "Basta con resolver 2 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-normal-n",
   "line": [
    "Normal"
   ]
  },
  {
   "key": "dificultad-normal-t1",
   "line": [
    "El muñeco patrulla a paso firme."
   ]
  },
  {
   "key": "dificultad-normal-t2",
   "line": [
    "No hay gatos ni suelos que crujan."
   ]
  },
  {
   "key": "dificultad-normal-t3",
   "line": [
    "Debes resolver 3 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-dificil-n",
   "line": [
    "Difícil"
   ]
  },
  {
   "key": "dificultad-dificil-t1",
   "line": [
    "El muñeco es rápido y se rinde tarde."
   ]
  },
  {
   "key": "dificultad-dificil-t2",
   "line": [
    "Un gato vigila la casa y avisa al muñeco."
   ]
  },
  {
   "key": "dificultad-dificil-t3",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-dificil-t4",
   "line": [
    "El muñeco de juguete hace ruido si lo tocas."
   ]
  },
  {
   "key": "dificultad-dificil-t5",
   "line": [
    "Debes resolver 4 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-extremo-n",
   "line": [
    "Extremo"
   ]
  },
  {
   "key": "dificultad-extremo-t1",
   "line": [
    "El muñeco corre más que nunca."
   ]
  },
  {
   "key": "dificultad-extremo-t2",
   "line": [
    "Apenas se detiene a buscarte: ¡no te quedes quieto!"
   ]
  },
  {
   "key": "dificultad-extremo-t3",
   "line": [
    "Los dos gatos rondan la casa."
   ]
  },
  {
   "key": "dificultad-extremo-t4",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-extremo-t5",
   "line": [
    "El sarcófago y la llave del cobertizo te esperan."
   ]
  },
  {
   "key": "dificultad-extremo-t6",
   "line": [
    "Debes resolver los 6 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "jg-ajustes-titulo",
   "line": [
    "Controles"
   ]
  },
  {
   "key": "jg-ajustes-sensx",
   "line": [
    "Giro horizontal"
   ]
  },
  {
   "key": "jg-ajustes-sensy",
   "line": [
    "Giro vertical"
   ]
  },
  {
   "key": "jg-ajustes-invertir",
   "line": [
    "Invertir vertical"
   ]
  },
  {
   "key": "jg-ajustes-zurdo",
   "line": [
    "Zurdo"
   ]
  },
  {
   "key": "jg-ajustes-fijo",
   "line": [
    "Joystick fijo"
   ]
  },
  {
   "key": "jg-ajustes-si",
   "line": [
    "Sí"
   ]
  },
  {
   "key": "jg-ajustes-no",
   "line": [
    "No"
   ]
  },
  {
   "key": "jg-ajustes-cerrar",
   "line": [
    "Cerrar"
   ]
  },
  {
   "key": "botondeoro-d",
   "line": [
    "Un botón dorado en la pared. Al pulsarlo no pasa nada."
   ]
  },
  {
   "key": "botondeoro-n",
   "line": [
    "Botón de oro"
   ]
  },
  {
   "key": "cartucho-n",
   "line": [
    "Cartucho"
   ]
  },
  {
   "key": "conducto-n",
   "line": [
    "Conducto de ventilación"
   ]
  },
  {
   "key": "conductobunker-tapabunker1-n",
   "line": [
    "Compuerta del búnker"
   ]
  },
  {
   "key": "conductobunker-tapabunker2-d",
   "line": [
    "Está sellada desde el otro lado. Por aquí no se sale."
   ]
  },
  {
   "key": "conductobunker-tapabunker2-n",
   "line": [
    "Compuerta sellada"
   ]
  },
  {
   "key": "escondite-d",
   "line": [
    "¡Ahora no! Me está viendo."
   ]
  },
  {
   "key": "escondite-n",
   "line": [
    "Escondite"
   ]
  },
  {
   "key": "gorro-vesko-d",
   "line": [
    "Un gorro polvoriento. Alguien lo dejó aquí hace mucho tiempo."
   ]
  },
  {
   "key": "gorro-vesko-n",
   "line": [
    "Gorro viejo"
   ]
  },
  {
   "key": "it-elementos-bateria-n",
   "line": [
    "Batería"
   ]
  },
  {
   "key": "it-elementos-casete1-2-3-4-5-6y7-n",
   "line": [
    "Casete"
   ]
  },
  {
   "key": "it-elementos-celular-n",
   "line": [
    "Celular"
   ]
  },
  {
   "key": "it-elementos-cruz1y2-n",
   "line": [
    "Cruz"
   ]
  },
  {
   "key": "it-elementos-drdron-n",
   "line": [
    "Dron"
   ]
  },
  {
   "key": "it-elementos-llavehabitacion1-n",
   "line": [
    "Llave pequeña"
   ]
  },
  {
   "key": "it-elementos-trozoouija1-2-3y4-n",
   "line": [
    "Trozo de tablero"
   ]
  },
  {
   "key": "it-llavecobertizo-llavecobertizo-n",
   "line": [
    "Llave del cobertizo"
   ]
  },
  {
   "key": "palanca-d",
   "line": [
    "Le falta energía. Quizás con una batería..."
   ]
  },
  {
   "key": "palanca-n",
   "line": [
    "Palanca"
   ]
  },
  {
   "key": "palaparatumba-n",
   "line": [
    "Pala"
   ]
  },
  {
   "key": "peluche-n",
   "line": [
    "Peluche"
   ]
  },
  {
   "key": "puerta-cobertizo",
   "line": [
    "El cobertizo está cerrado con llave."
   ]
  },
  {
   "key": "puerta-jardin-malograda-d",
   "line": [
    "Alguien clavó tablones en esta puerta. No se puede abrir."
   ]
  },
  {
   "key": "puerta-tejido",
   "line": [
    "La reja no cede. Debe de abrirse desde algún otro lugar."
   ]
  },
  {
   "key": "pz1-lallamada-contenido-cajafuerte-botondiamante-nombre",
   "line": [
    "Botón de diamante"
   ]
  },
  {
   "key": "pz1-lallamada-contenido-cajafuerte-tapa-d",
   "line": [
    "Está cerrada. Necesito algo para abrirla."
   ]
  },
  {
   "key": "pz1-lallamada-contenido-cajafuerte-tapa-nombre",
   "line": [
    "Caja fuerte"
   ]
  },
  {
   "key": "pz1-lallamada-contenido-telefono-observacion-d",
   "line": [
    "Un teléfono antiguo. Todavía tiene línea."
   ]
  },
  {
   "key": "pz1-lallamada-contenido-telefono-observacion-nombre",
   "line": [
    "Teléfono"
   ]
  },
  {
   "key": "pz1-lallamada-pz1puerta",
   "line": [
    "Tiene una cerradura con un teclado. Necesito el código."
   ]
  },
  {
   "key": "pz2-invocacion-contenido-cofre-cabra-nombre",
   "line": [
    "Cabeza de cabra"
   ]
  },
  {
   "key": "pz2-invocacion-contenido-cofre-tapa-d",
   "line": [
    "El baúl está cerrado. Tiene dos cerraduras."
   ]
  },
  {
   "key": "pz2-invocacion-contenido-cofre-tapa-nombre",
   "line": [
    "Baúl"
   ]
  },
  {
   "key": "pz2-invocacion-contenido-espejo1y2-nombre",
   "line": [
    "Espejo"
   ]
  },
  {
   "key": "pz2-invocacion-contenido-espejo1y2-observacion1",
   "line": [
    "Mi reflejo parece moverse un poco tarde... Quizás con una cruz."
   ]
  },
  {
   "key": "pz2-invocacion-contenido-espejo1y2-observacion2",
   "line": [
    "Esta cruz no es de este espejo."
   ]
  },
  {
   "key": "pz2-invocacion-contenido-espejo1y2-observacion3",
   "line": [
    "Ya no hay nada detrás de este espejo."
   ]
  },
  {
   "key": "pz2-invocacion-contenido-llave1y2-nombre",
   "line": [
    "Llave antigua"
   ]
  },
  {
   "key": "pz3-eldeseo-contenido-maquina-d",
   "line": [
    "Necesito una moneda para jugar."
   ]
  },
  {
   "key": "pz3-eldeseo-contenido-maquina-nombre",
   "line": [
    "Máquina de peluches"
   ]
  },
  {
   "key": "pz3-eldeseo-contenido-maquina1-gamemachine1-2-3y4-nombre",
   "line": [
    "Máquina de juegos"
   ]
  },
  {
   "key": "pz3-eldeseo-pz3puerta-caja-caja-d",
   "line": [
    "Hay una ranura con forma de peluche. Algo debe ir aquí."
   ]
  },
  {
   "key": "pz4-laouija-pz4puerta-contenido-ouija-d",
   "line": [
    "Le faltan trozos al tablero."
   ]
  },
  {
   "key": "pz4-laouija-pz4puerta-contenido-ouija-nombre",
   "line": [
    "Tablero ouija"
   ]
  },
  {
   "key": "pz5-eldron-contenido-cajaarma-escopeta-n",
   "line": [
    "Escopeta"
   ]
  },
  {
   "key": "pz5-eldron-contenido-cajaarma-tapa-d",
   "line": [
    "El estuche está cerrado con llave."
   ]
  },
  {
   "key": "pz5-eldron-contenido-cajaarma-tapa-n",
   "line": [
    "Estuche"
   ]
  },
  {
   "key": "pz5-eldron-pz5puerta-candadobase-candado-d",
   "line": [
    "El candado está muy alto. No llego con la mano."
   ]
  },
  {
   "key": "pz6-elhueso-contenido-huesotumba-n",
   "line": [
    "Hueso"
   ]
  },
  {
   "key": "pz6-elhueso-pz6sarcofago-caja-tapa-d",
   "line": [
    "La tapa pesa demasiado. Algo falta dentro."
   ]
  },
  {
   "key": "pz6-elhueso-pz6sarcofago-caja-tapa-n",
   "line": [
    "Sarcófago"
   ]
  },
  {
   "key": "random-botella-n",
   "line": [
    "Botella"
   ]
  },
  {
   "key": "random-jarron-n",
   "line": [
    "Jarrón"
   ]
  },
  {
   "key": "random-plato-n",
   "line": [
    "Plato"
   ]
  },
  {
   "key": "sc-morir",
   "line": [
    "FIN DEL JUEGO"
   ]
  },
  {
   "key": "tumba-d",
   "line": [
    "La tierra está removida. Necesito algo para cavar."
   ]
  },
  {
   "key": "tumba-n",
   "line": [
    "Tumba"
   ]
  },
  {
   "key": "ventana-sotano-d",
   "line": [
    "Tiene barrotes. Por aquí no puedo salir."
   ]
  },
  {
   "key": "ventana-sotano-n",
   "line": [
    "Ventana"
   ]
  },
  {
   "key": "language-selection",
   "line": [
    "Idioma"
   ]
  },
  {
   "key": "sc-men-opcionesdeprivacidad",
   "line": [
    "Opciones de privacidad"
   ]
  },
  {
   "key": "sc-men-titulo",
   "line": [
    "Tu privacidad"
   ]
  },
  {
   "key": "sc-men-texto",
   "line": [
    "Usamos anuncios para mantener el juego gratis. Puedes elegir si quieres anuncios personalizados; podrás cambiarlo cuando quieras en los ajustes."
   ]
  },
  {
   "key": "sc-men-botonmasinformacion",
   "line": [
    "Más información"
   ]
  },
  {
   "key": "sc-men-botonaceptar",
   "line": [
    "Aceptar"
   ]
  },
  {
   "key": "sc-men-botonrechazar",
   "line": [
    "Rechazar"
   ]
  },
  {
   "key": "sc-men-botonesprincip-ajustes-politica",
   "line": [
    "Política de privacidad"
   ]
  },
  {
   "key": "sc-men-botonesprincip-ajustes-creditos",
   "line": [
    "Créditos"
   ]
  },
  {
   "key": "sc-men-botonesprincip-ajustes-desarrollador",
   "line": [
    "Desarrollo: el equipo de Vigilia"
   ]
  },
  {
   "key": "sc-men-botonesprincip-ajustes-musico",
   "line": [
    "Música y sonido: hechos a mano"
   ]
  },
  {
   "key": "sc-men-botonesprincip-ajustes-actualizacion",
   "line": [
    "Pronto: más noches, más sustos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins",
   "line": [
    "Aspectos"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros",
   "line": [
    "Logros"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro",
   "line": [
    "Gorro"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-rareza",
   "line": [
    "Rareza"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-usar",
   "line": [
    "Usar"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-usando",
   "line": [
    "En uso"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma",
   "line": [
    "Escopeta"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta",
   "line": [
    "Puerta"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco",
   "line": [
    "Muñeco"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine",
   "line": [
    "Cine"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron",
   "line": [
    "Dron"
   ]
  },
  {
   "key": "sc-comic",
   "line": [
    "Omitir"
   ]
  },
  {
   "key": "sc-comic-unmesdespues",
   "line": [
    "Un mes después..."
   ]
  },
  {
   "key": "sc-comic-vineta-1",
   "line": [
    "Aquella noche de tormenta llegaste por fin a la casa de la colina."
   ]
  },
  {
   "key": "sc-comic-vineta-2",
   "line": [
    "En el salón te esperaba él: un muñeco de porcelana, sonriendo."
   ]
  },
  {
   "key": "sc-comic-vineta-3",
   "line": [
    "Al amanecer, su silla estaba vacía."
   ]
  },
  {
   "key": "sc-comic-vineta-5",
   "line": [
    "Has vuelto a por lo que dejaste. Él no ha olvidado."
   ]
  },
  {
   "key": "sc-comic-vineta-6",
   "line": [
    "Resuelve los puzles y abre la puerta antes de que te atrape cinco veces."
   ]
  },
  {
   "key": "sc-men-lema",
   "line": [
    "Sobrevive a la noche"
   ]
  },
  {
   "key": "sc-men-empezar",
   "line": [
    "Empezar"
   ]
  },
  {
   "key": "sc-men-tienda",
   "line": [
    "Tienda"
   ]
  },
  {
   "key": "sc-men-ajustes",
   "line": [
    "Ajustes"
   ]
  },
  {
   "key": "sc-men-comic",
   "line": [
    "Cómic"
   ]
  },
  {
   "key": "sc-men-elige-dificultad",
   "line": [
    "Elige la dificultad"
   ]
  },
  {
   "key": "sc-men-ajustes-musica",
   "line": [
    "Música"
   ]
  },
  {
   "key": "sc-men-ajustes-efectos",
   "line": [
    "Efectos"
   ]
  },
  {
   "key": "sc-men-ajustes-subtitulos",
   "line": [
    "Subtítulos"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-gorroclasico",
   "line": [
    "Gorro clásico"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-gorroclasico-d",
   "line": [
    "El gorro de siempre, gastado de tantas noches."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-elasesino",
   "line": [
    "El asesino"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-elasesino-d",
   "line": [
    "Negro con salpicaduras rojas. Mejor no preguntar."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-defiesta",
   "line": [
    "De fiesta"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-defiesta-d",
   "line": [
    "Rayas y confeti para una noche que no lo es."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-azulengaño",
   "line": [
    "Azul engaño"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-azulengaño-d",
   "line": [
    "Un azul tranquilo que no engaña a nadie."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-claranoche",
   "line": [
    "Clara noche"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-claranoche-d",
   "line": [
    "Estrellas blancas sobre azul marino."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-paranoia",
   "line": [
    "Paranoia"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-paranoia-d",
   "line": [
    "Ojos por todas partes. Te están mirando."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-puedesverme",
   "line": [
    "¿Puedes verme?"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-puedesverme-d",
   "line": [
    "Casi transparente, como un mal recuerdo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-soyinofensivo",
   "line": [
    "Soy inofensivo"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-soyinofensivo-d",
   "line": [
    "Corazones rosas. Eso dicen todos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-ellenador",
   "line": [
    "El llenador"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-ellenador-d",
   "line": [
    "Cuadros de leñador, rojos y negros."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-juguemos",
   "line": [
    "Juguemos"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-gorro-juguemos-d",
   "line": [
    "Un tablero de ajedrez que espera tu turno."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-armaclasica",
   "line": [
    "Escopeta clásica"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-armaclasica-d",
   "line": [
    "Madera y acero, sin adornos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-ambarsuave",
   "line": [
    "Ámbar suave"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-ambarsuave-d",
   "line": [
    "Vetas de miel atrapadas en la culata."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-psicodelia",
   "line": [
    "Psicodelia"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-psicodelia-d",
   "line": [
    "Remolinos de colores que marean."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-fiebrepurpura",
   "line": [
    "Fiebre púrpura"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-fiebrepurpura-d",
   "line": [
    "Violeta ardiente de punta a punta."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-labroma",
   "line": [
    "La broma"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-labroma-d",
   "line": [
    "Lunares de payaso. Nadie se ríe."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-potenciarubi",
   "line": [
    "Potencia rubí"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-potenciarubi-d",
   "line": [
    "Rojo profundo con destellos de gema."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-esmeralda",
   "line": [
    "Esmeralda"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-esmeralda-d",
   "line": [
    "Verde pulido como una piedra preciosa."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-camuflajeu",
   "line": [
    "Camuflaje"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-camuflajeu-d",
   "line": [
    "Manchas de bosque para no ser visto."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-oromacizo",
   "line": [
    "Oro macizo"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-oromacizo-d",
   "line": [
    "Brilla tanto que se oye."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-estasmuerto",
   "line": [
    "Estás muerto"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-arma-estasmuerto-d",
   "line": [
    "Calaveras blancas sobre negro."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-puertaclasica",
   "line": [
    "Puerta clásica"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-puertaclasica-d",
   "line": [
    "Madera vieja que cruje al abrirse."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-dequeso",
   "line": [
    "De queso"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-dequeso-d",
   "line": [
    "Amarilla y llena de agujeros."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-diamantada",
   "line": [
    "Diamantada"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-diamantada-d",
   "line": [
    "Rombos brillantes de arriba abajo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-camuflajtri",
   "line": [
    "Camuflaje tricolor"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-camuflajtri-d",
   "line": [
    "Tres tonos de tierra para esconderse."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-puraastill",
   "line": [
    "Pura astilla"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-puraastill-d",
   "line": [
    "Tablas rotas mal clavadas."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-telarana",
   "line": [
    "Telaraña"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-telarana-d",
   "line": [
    "Lleva años sin abrirse."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-manosang",
   "line": [
    "Manos sangrientas"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-manosang-d",
   "line": [
    "Alguien quiso salir con mucha prisa."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-plenaosc",
   "line": [
    "Plena oscuridad"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-plenaosc-d",
   "line": [
    "Negra como la casa sin luces."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-arcoirisnef",
   "line": [
    "Arcoíris nefasto"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-arcoirisnef-d",
   "line": [
    "Colores alegres en el peor sitio."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-bienvinf",
   "line": [
    "Bienvenido al infierno"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-puerta-bienvinf-d",
   "line": [
    "Llamas que suben desde el suelo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-clasico",
   "line": [
    "Clásico"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-clasico-d",
   "line": [
    "El muñeco de trapo de toda la vida."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-azulado",
   "line": [
    "Azulado"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-azulado-d",
   "line": [
    "Frío y azul, como si no respirara."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-solar",
   "line": [
    "Solar"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-solar-d",
   "line": [
    "Amarillo con rayos de sol."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-diario",
   "line": [
    "Diario"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-diario-d",
   "line": [
    "Forrado con páginas de periódico."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-violeta",
   "line": [
    "Violeta"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-violeta-d",
   "line": [
    "Terciopelo morado y suave."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-zombie",
   "line": [
    "Zombi"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-zombie-d",
   "line": [
    "Verde podrido y con costuras."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-alien",
   "line": [
    "Alien"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-alien-d",
   "line": [
    "Manchas verdes de otro planeta."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-atunm",
   "line": [
    "Atún M"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-atunm-d",
   "line": [
    "Escamas de pescado plateadas."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-pie",
   "line": [
    "Pie"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-pie-d",
   "line": [
    "Estampado de huellas de pies."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-tartan",
   "line": [
    "Tartán"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-muneco-tartan-d",
   "line": [
    "Cuadros escoceses de abuela."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-artico",
   "line": [
    "Ártico"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-artico-d",
   "line": [
    "Hielo y nieve en la pantalla."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elfaraon",
   "line": [
    "El faraón"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elfaraon-d",
   "line": [
    "Oro y lapislázuli del antiguo Egipto."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elvolcan",
   "line": [
    "El volcán"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elvolcan-d",
   "line": [
    "Lava que baja por la pantalla."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-verde",
   "line": [
    "Verde"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-verde-d",
   "line": [
    "Un verde que relaja, o eso parece."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elpueblo",
   "line": [
    "El pueblo"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-elpueblo-d",
   "line": [
    "Casitas en fila bajo la luna."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-bosque",
   "line": [
    "Bosque"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-bosque-d",
   "line": [
    "Pinos oscuros hasta el horizonte."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-lanoche",
   "line": [
    "La noche"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-lanoche-d",
   "line": [
    "Una luna grande y muchas estrellas."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-bajoelmar",
   "line": [
    "Bajo el mar"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-bajoelmar-d",
   "line": [
    "Burbujas y peces en el azul."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-esinvier",
   "line": [
    "Es invierno"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-esinvier-d",
   "line": [
    "Copos de nieve que no dejan de caer."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-halloween",
   "line": [
    "Halloween"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-cine-halloween-d",
   "line": [
    "Calabazas sonrientes sobre naranja."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-oxidado",
   "line": [
    "Oxidado"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-oxidado-d",
   "line": [
    "Metal viejo comido por el óxido."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-bicolor",
   "line": [
    "Bicolor"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-bicolor-d",
   "line": [
    "Mitad blanco, mitad negro."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-dooverd",
   "line": [
    "Doble verde"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-dooverd-d",
   "line": [
    "Dos verdes en franjas."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-iris",
   "line": [
    "Iris"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-iris-d",
   "line": [
    "Los colores del arcoíris en anillos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-craquel",
   "line": [
    "Craquelado"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-craquel-d",
   "line": [
    "Pintura agrietada por los años."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-oropur",
   "line": [
    "Oro puro"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-oropur-d",
   "line": [
    "Un dron de lujo para espiar."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-radiogr",
   "line": [
    "Radiografía"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-radiogr-d",
   "line": [
    "Se le ven los huesos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-tenebr",
   "line": [
    "Tenebroso"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-tenebr-d",
   "line": [
    "Morado oscuro con niebla."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-bitwo",
   "line": [
    "Bit dos"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-bitwo-d",
   "line": [
    "Píxeles como un juego antiguo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-sangreosc",
   "line": [
    "Sangre oscura"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-skins-dron-sangreosc-d",
   "line": [
    "Rojo casi negro. Mejor no tocarlo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allhatskins",
   "line": [
    "Coleccionista de gorros"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allhatskins-d",
   "line": [
    "Consigue todas las skins de gorro."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allhatskins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allgunskins",
   "line": [
    "Armero"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allgunskins-d",
   "line": [
    "Consigue todas las skins de escopeta."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allgunskins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldoorkins",
   "line": [
    "Portero"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldoorkins-d",
   "line": [
    "Consigue todas las skins de puerta."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldoorkins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldollkins",
   "line": [
    "Juguetero"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldollkins-d",
   "line": [
    "Consigue todas las skins de muñeco."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldollkins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allscreenskins",
   "line": [
    "Cinéfilo"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allscreenskins-d",
   "line": [
    "Consigue todas las skins de pantalla de cine."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allscreenskins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldronkins",
   "line": [
    "Piloto"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldronkins-d",
   "line": [
    "Consigue todas las skins de dron."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alldronkins-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allskins",
   "line": [
    "Lo tengo todo"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allskins-d",
   "line": [
    "Consigue todas las skins del juego."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-allskins-de",
   "line": [
    "La colección completa. Nada más que desbloquear."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-heatvision",
   "line": [
    "Visión térmica"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-heatvision-d",
   "line": [
    "Gánala en el cofre."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-heatvision-de",
   "line": [
    "En tu próxima partida verás los objetos clave a través de las paredes."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-supervelocity",
   "line": [
    "Supervelocidad"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-supervelocity-d",
   "line": [
    "Gánala en el cofre."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-supervelocity-de",
   "line": [
    "En tu próxima partida correrás más rápido."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-xray",
   "line": [
    "Rayos X"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-xray-d",
   "line": [
    "Gánala en el cofre."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-xray-de",
   "line": [
    "En tu próxima partida verás al muñeco a través de las paredes."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-timelimit",
   "line": [
    "Contrarreloj"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-timelimit-d",
   "line": [
    "Escapa en Extremo en 10 minutos o menos."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-timelimit-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-expert",
   "line": [
    "Experto"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-expert-d",
   "line": [
    "Escapa en dificultad Extremo."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-expert-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-shotgun",
   "line": [
    "La escopeta"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-shotgun-d",
   "line": [
    "Dispara al muñeco con la escopeta."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-shotgun-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-ghostcats",
   "line": [
    "Gatos fantasma"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-ghostcats-d",
   "line": [
    "Escapa en Extremo o Difícil sin que te ataque un gato."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-ghostcats-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alltapes",
   "line": [
    "Todas las cintas"
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alltapes-d",
   "line": [
    "Escucha las siete cintas en una misma partida."
   ]
  },
  {
   "key": "sc-men-botonesprincip-tienda-logros-alltapes-de",
   "line": [
    "Una carta para tu colección."
   ]
  },
  {
   "key": "sc-men-tienda-cofre",
   "line": [
    "Cofre"
   ]
  },
  {
   "key": "sc-men-tienda-cofre-toca",
   "line": [
    "¡Toca el cofre!"
   ]
  },
  {
   "key": "sc-men-logro-conseguido",
   "line": [
    "¡Logro conseguido!"
   ]
  },
  {
   "key": "sc-men-anuncio",
   "line": [
    "Anuncio"
   ]
  }
 ]
}
