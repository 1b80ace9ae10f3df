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
  }
 ]
}
