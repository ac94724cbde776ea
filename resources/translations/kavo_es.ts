<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>kavo::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading based on the number patterns of the dice. The final result takes into consideration the dice cast for the past, present and future. %1, free under the MIT licence.</source>
        <extracomment>%1 is the copyright line, as &quot;Copyright 2026 Tessaline Software&quot;.</extracomment>
        <translation>Kavo Zizurizedu Vezidozido es un oráculo numerológico que le ofrece una lectura según los patrones numéricos de los dados. El resultado final tiene en cuenta los dados tirados para el pasado, el presente y el futuro. %1, software libre con licencia MIT.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haga clic aquí para más detalles</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Cree su propio negocio en Internet y gane dinero en línea. Obtenga este software con la marca de su sitio web.</translation>
    </message>
    <message>
        <source>Click here to visit http://%1</source>
        <extracomment>%1 is the forum&apos;s address, as www.kavolab.example.</extracomment>
        <translation>Haga clic aquí para visitar http://%1</translation>
    </message>
</context>
<context>
    <name>kavo::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>kavo::BrandStrip</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>Añada su marca a este software. Gane fidelidad y tráfico para su sitio. Ponga aquí el nombre y el enlace de su sitio. Detalles en «Ayuda». Haga clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Cree su propio negocio en Internet y gane dinero en línea. Obtenga este software con la marca de su sitio web. Haga clic aquí para más detalles.</translation>
    </message>
</context>
<context>
    <name>kavo::ClosingWindow</name>
    <message>
        <source>Programs like this one from Tessaline Software can only be created and maintained with your support. The very best way to support us is to visit the Kavolab Forum regularly and take part in its discussions and other activities.</source>
        <translation>Programas como este de Tessaline Software solo pueden crearse y mantenerse con su apoyo. La mejor forma de apoyarnos es visitar con regularidad el foro Kavolab y participar en sus debates y demás actividades.</translation>
    </message>
    <message>
        <source>Please visit the Kavolab Forum regularly and support it by taking part in its discussions. Without your regular visits, programs like this one cannot be supported and maintained for long, so every visit matters.</source>
        <translation>Visite con regularidad el foro Kavolab y apóyelo participando en sus debates. Sin sus visitas habituales, programas como este no pueden recibir apoyo ni mantenerse mucho tiempo, así que cada visita cuenta.</translation>
    </message>
    <message>
        <source>The Kavolab Forum is a free online discussion forum on esoteric subjects. To help it develop and to keep this software maintained, please do visit it regularly.</source>
        <translation>El foro Kavolab es un foro de debate gratuito en línea sobre temas esotéricos. Para ayudarlo a crecer y a mantener este software, visítelo con regularidad.</translation>
    </message>
    <message>
        <source>The Kavolab Forum needs your help. By visiting it regularly and taking part in its activities, you help us to maintain this program and develop many more programs of the Tessaline Software family.</source>
        <translation>El foro Kavolab necesita su ayuda. Si lo visita con regularidad y participa en sus actividades, nos ayuda a mantener este programa y a crear muchos más de la familia Tessaline Software.</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>%1 is the forum&apos;s address, as www.kavolab.example.</extracomment>
        <translation>Haga clic aquí para visitar %1 ahora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Download Tessaline Tools!</source>
        <translation>¡Descargue Tessaline Tools!</translation>
    </message>
    <message>
        <source>Tessaline Software also makes many other programs you might enjoy: astrology, psychic, tarot, numerology and occult programs, each designed to be simple to use while giving you thoughtful and detailed readings. Every one of them is made with the same care as this program.                                                             Try them for yourself and discover which ones suit you best. If you like what you find, please share these programs with your friends and family, so that they too can explore the hidden meanings in their lives. Your recommendation is the best way to help our work reach more people.</source>
        <translation>Tessaline Software también crea muchos otros programas que pueden gustarle: de astrología, videncia, tarot, numerología y ocultismo, todos fáciles de usar y con lecturas profundas y detalladas. Cada uno está hecho con el mismo cuidado que este programa. Pruébelos y descubra cuáles le convienen más. Si le gusta lo que encuentra, comparta estos programas con sus amigos y familiares para que ellos también puedan explorar los significados ocultos de su vida. Su recomendación es la mejor forma de que nuestro trabajo llegue a más personas.</translation>
    </message>
    <message>
        <source>Click Here To Visit Tessaline</source>
        <translation>Haga clic aquí para visitar Tessaline</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo electrónico no puede contener espacios.</translation>
    </message>
</context>
<context>
    <name>kavo::Interpretation</name>
    <message>
        <source>New beginnings, Innovative, Initiate, Determination, Passion.</source>
        <extracomment>Keywords of reading number 1: a list ending in a full stop.</extracomment>
        <translation>Nuevos comienzos, innovación, iniciativa, determinación, pasión.</translation>
    </message>
    <message>
        <source>New Lessons, Relationships, Success, Happiness, Balance.</source>
        <extracomment>Keywords of reading number 2: a list ending in a full stop.</extracomment>
        <translation>Nuevas lecciones, relaciones, éxito, felicidad, equilibrio.</translation>
    </message>
    <message>
        <source>Adventure, Learning, Positivity, Creativity, Intelligence.</source>
        <extracomment>Keywords of reading number 3: a list ending in a full stop.</extracomment>
        <translation>Aventura, aprendizaje, positividad, creatividad, inteligencia.</translation>
    </message>
    <message>
        <source>Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity.</source>
        <extracomment>Keywords of reading number 4: a list ending in a full stop.</extracomment>
        <translation>Ideas, calma, sosiego, crecimiento, responsabilidad, relajación, abundancia, prosperidad.</translation>
    </message>
    <message>
        <source>Freedom, Changes, Choices, Growth, Patience, Tranquility.</source>
        <extracomment>Keywords of reading number 5: a list ending in a full stop.</extracomment>
        <translation>Libertad, cambios, opciones, crecimiento, paciencia, sosiego.</translation>
    </message>
    <message>
        <source>Wisdom, Intuition, Creativity, Imagination, Power.</source>
        <extracomment>Keywords of reading number 6: a list ending in a full stop.</extracomment>
        <translation>Sabiduría, intuición, creatividad, imaginación, poder.</translation>
    </message>
    <message>
        <source>Magic, Creativity, Inner Work, Vision, Spirituality.</source>
        <extracomment>Keywords of reading number 7: a list ending in a full stop.</extracomment>
        <translation>Magia, creatividad, trabajo interior, visión, espiritualidad.</translation>
    </message>
    <message>
        <source>Changes, Innovation, Stability, Balance, Justice.</source>
        <extracomment>Keywords of reading number 8: a list ending in a full stop.</extracomment>
        <translation>Cambio, innovación, estabilidad, equilibrio, justicia.</translation>
    </message>
    <message>
        <source>Love, Strength, Wisdom, Wealth, Power.</source>
        <extracomment>Keywords of reading number 9: a list ending in a full stop.</extracomment>
        <translation>Amor, fuerza, sabiduría, riqueza, poder.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You are a natural starter, happiest when you can set your own direction without waiting for permission. Your courage, drive and original ideas make you a capable leader, and others often look to you when a first step has to be taken. The same strength can turn into stubbornness, impatience or a habit of dismissing advice that did not come from you. Learn to tell the difference between standing on your own feet and standing alone. Finish what you begin before chasing the next idea, share credit freely, and let trusted people help you; real independence grows stronger, not weaker, when it is shared.</source>
        <extracomment>Life path of reading number 1: one paragraph, addressing the reader.</extracomment>
        <translation>Su propósito principal debería ser alcanzar la independencia. Usted es un iniciador nato y se siente más feliz cuando marca su propio rumbo sin esperar permiso. Su valor, su empuje y sus ideas originales hacen de usted un líder capaz, y los demás suelen recurrir a usted cuando hay que dar el primer paso. Esa misma fuerza puede volverse terquedad, impaciencia o la costumbre de desoír los consejos ajenos. Aprenda a distinguir entre valerse por sí mismo y estar solo. Termine lo que empieza antes de perseguir la próxima idea, comparta el mérito con generosidad y deje que personas de confianza le ayuden: la verdadera independencia se fortalece, no se debilita, cuando se comparte.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are the peacemaker, sensitive to moods and gifted at bringing people together. Cooperation comes easily to you, and your patience and tact make you a valued partner at home. Your challenge is that you may hide your own wishes to keep the peace, or take criticism far too personally. Do not mistake silence for harmony. Ask for what you need, trust your intuition, and remember that your gentle influence is a real strength, not a weakness to apologise for.</source>
        <extracomment>Life path of reading number 2: one paragraph, addressing the reader.</extracomment>
        <translation>Suele ser creativo y respetar ciertas normas. Es un pacificador, sensible a los estados de ánimo y con un don para unir a las personas. La cooperación le resulta fácil, y su paciencia y su tacto le convierten en un compañero muy valorado en el hogar. Su reto es que puede ocultar sus propios deseos para mantener la paz, o tomarse las críticas demasiado a pecho. No confunda el silencio con la armonía. Pida lo que necesita, confíe en su intuición y recuerde que su influencia serena es una verdadera fortaleza, no una debilidad por la que deba disculparse.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. Words, music and humour come naturally to you, and you have a rare gift for lifting the spirits of people around you. Your warmth draws friends easily and your imagination is rarely short of ideas. The difficulty is focus: you may scatter your talents over too many projects, or avoid unpleasant feelings by staying on the surface. Choose one or two ways of expressing yourself and develop them with discipline. Let your joy be sincere rather than a mask, and your creative voice will carry much further than you expect.</source>
        <extracomment>Life path of reading number 3: one paragraph, addressing the reader.</extracomment>
        <translation>Es usted un animador nato, optimista y muy creativo. Las palabras, la música y el humor le salen de forma natural, y tiene un don poco común para levantar el ánimo de quienes le rodean. Su calidez atrae amigos con facilidad y a su imaginación rara vez le faltan ideas. La dificultad está en concentrarse: puede dispersar su talento en demasiados proyectos o evitar los sentimientos desagradables quedándose en la superficie. Elija una o dos formas de expresarse y desarróllelas con disciplina. Que su alegría sea sincera y no una máscara, y su voz creativa llegará mucho más lejos de lo que imagina.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You build things that last, step by step, and you value honesty, order and hard work. People trust you because you keep your word. Yet your love of routine can make you rigid, suspicious of change or too hard on yourself and on others. Allow room for rest and play, and accept that plans sometimes have to bend. When you combine your patience with a little flexibility, the foundations you lay will support not only you but your family and community.</source>
        <extracomment>Life path of reading number 4: one paragraph, addressing the reader.</extracomment>
        <translation>El camino de vida 4 da lugar a las personas más confiables, prácticas y realistas: los pilares de la sociedad. Usted construye cosas duraderas, paso a paso, y valora la honestidad, el orden y el trabajo duro. La gente confía en usted porque cumple su palabra. Sin embargo, su amor por la rutina puede volverle rígido, desconfiado ante el cambio o demasiado exigente consigo mismo y con los demás. Deje espacio para el descanso y el juego, y acepte que a veces los planes deben adaptarse. Si une su paciencia a algo de flexibilidad, los cimientos que ponga sostendrán no solo su vida, sino también a su familia y a su comunidad.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You crave freedom, variety and adventure, and you learn best by experiencing the world directly. Travel, new people and ideas keep you alive, and your quick mind adapts to almost any situation. Your charm and curiosity open many doors. The danger lies in restlessness: you may leave commitments half kept, jump from one excitement to another, or indulge the senses. True freedom comes from self-mastery, not from running away. Choose a few commitments worth keeping, and you will find that stability gives your adventures meaning instead of taking it away.</source>
        <extracomment>Life path of reading number 5: one paragraph, addressing the reader.</extracomment>
        <translation>En general, quienes tienen el 5 son muy polifacéticos, audaces y progresistas. Usted anhela libertad, variedad y aventura, y aprende mejor viviendo el mundo de primera mano. Los viajes, la gente nueva y las ideas le mantienen vivo, y su mente ágil se adapta a casi cualquier situación. Su encanto y su curiosidad le abren muchas puertas. El peligro está en la inquietud: puede dejar compromisos a medias, saltar de una emoción a otra o entregarse a los placeres de los sentidos. La verdadera libertad nace del dominio de uno mismo, no de la huida. Elija unos pocos compromisos que valga la pena cumplir y descubrirá que la estabilidad da sentido a sus aventuras en lugar de quitárselo.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You are a natural caretaker, devoted to family, friends and community, and you feel most fulfilled when you are nurturing or healing others. Beauty and harmony in your surroundings matter to you. Your challenge is to care without controlling, and to give without expecting perfection in return. You may carry other people&apos;s burdens until you&apos;re exhausted, or judge those who fail to meet your ideals. Learn to receive as you give, and let others grow in their own way; your love becomes wiser when it is also free.</source>
        <extracomment>Life path of reading number 6: one paragraph, addressing the reader.</extracomment>
        <translation>El camino de vida 6 indica que tiene usted un fuerte sentido de la responsabilidad. Es un cuidador nato, entregado a su familia, sus amigos y su comunidad, y se siente más realizado cuando cuida o ayuda a sanar a los demás. La belleza y la armonía de su entorno son importantes para usted. Su reto es cuidar sin controlar y dar sin esperar perfección a cambio. Puede cargar con los problemas ajenos hasta agotarse, o juzgar a quienes no están a la altura de sus ideales. Aprenda a recibir tanto como da y deje que los demás crezcan a su manera: su amor se vuelve más sabio cuando también es libre.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. Beneath that calm lies a searching mind that wants to understand the hidden causes of things. You need solitude to study and reflect, and your insight can be remarkably deep. The risk is that you withdraw too far, become secretive or doubt everyone. Trust your intuition as much as your analysis, and let a few people into your inner world. Wisdom shared becomes wisdom tested.</source>
        <extracomment>Life path of reading number 7: one paragraph, addressing the reader.</extracomment>
        <translation>Por naturaleza suele ser tranquilo y afectuoso. Bajo esa calma hay una mente inquisitiva que desea comprender las causas ocultas de las cosas. Necesita soledad para estudiar y reflexionar, y su visión puede ser muy profunda. El riesgo es aislarse demasiado, volverse reservado o desconfiar de todos. Confíe en su intuición tanto como en su análisis y deje entrar a algunas personas en su mundo interior. La sabiduría compartida es sabiduría puesta a prueba.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Ambition, authority and a talent for organisation give you the power to build success in business and public life. You understand money and influence, and you are not afraid of responsibility. Your challenge is balance: work can swallow your relationships, and success can become a measure of your worth. Use your power wisely, fairly and generously. Always remember that abundance is meant to flow, and that what you give back often returns to you.</source>
        <extracomment>Life path of reading number 8: one paragraph, addressing the reader.</extracomment>
        <translation>Es usted muy materialista y se centra en aprender la manera de satisfacer esas necesidades. La ambición, la autoridad y el talento para organizar le dan el poder de alcanzar el éxito en los negocios y en la vida pública. Entiende el dinero y la influencia, y no le teme a la responsabilidad. Su reto es el equilibrio: el trabajo puede devorar sus relaciones y el éxito puede convertirse en la medida de su valía. Use su poder con sabiduría, justicia y generosidad. Recuerde siempre que la abundancia está hecha para fluir y que lo que usted da suele volver a usted.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You see the larger picture and feel the suffering of others deeply, which makes you a natural humanitarian or teacher. Your tolerance and idealism inspire others. Yet you may struggle to let go of the past, or give so much that you neglect your own needs. Learn to release what has ended with grace. Your compassion is greatest when it includes yourself.</source>
        <extracomment>Life path of reading number 9: one paragraph, addressing the reader.</extracomment>
        <translation>Las personas con el número 9 son generosas, cariñosas y tienen un impulso innato de servir a la humanidad. Ve el panorama completo y siente profundamente el sufrimiento ajeno, lo que le convierte en un humanitario o maestro nato. Su tolerancia y su idealismo inspiran a los demás. Pero puede costarle dejar atrás el pasado, o dar tanto que descuide sus propias necesidades. Aprenda a soltar con elegancia lo que ha terminado. Su compasión es mayor cuando también le incluye a usted.</translation>
    </message>
</context>
<context>
    <name>kavo::MainWindow</name>
    <message>
        <source>Kavolab: the top online discussion forum on numerology. Click, visit www.%1 now.</source>
        <extracomment>%1 is the forum&apos;s domain, as kavolab.example.</extracomment>
        <translation>Kavolab: el mejor foro en línea sobre numerología. Haga clic y visite www.%1 ahora.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Calculate My 9 Ridi &amp;Vu Vurarared</source>
        <extracomment>A hidden item of the File menu; &quot;Ridi Vu Vurarared&quot; is a name.</extracomment>
        <translation>&amp;Calcular mis 9 Ridi Vu Vurarared</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítenos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones de software</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A hidden item of the menu bar, beside Donate.</extracomment>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>kavo::Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de su amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de su amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escriba correos electrónicos distintos.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escriba un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escriba su nombre.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escriba su correo electrónico.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escriba su mensaje.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escriba el nombre de su amigo.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escriba el correo electrónico de su amigo.</translation>
    </message>
</context>
<context>
    <name>kavo::ReferralForm</name>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar a un amigo ahora</translation>
    </message>
</context>
<context>
    <name>kavo::ResultPanel</name>
    <message>
        <source>Your Zizurizedu Vezidozido Number is %1</source>
        <translation>Su número Zizurizedu Vezidozido es %1</translation>
    </message>
    <message>
        <source>Kavo Zizurizedu Vezidozido Results</source>
        <translation>Resultados de Kavo Zizurizedu Vezidozido</translation>
    </message>
    <message>
        <source>&amp;Do It Once Again</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
</context>
<context>
    <name>kavo::RollPanel</name>
    <message>
        <source>Roll Dice 1 For Past</source>
        <extracomment>The title of the first die&apos;s narrow frame, and the roll button&apos;s caption before the first throw; the same goes for dice 2 and 3.</extracomment>
        <translation>Tirar dado 1: pasado</translation>
    </message>
    <message>
        <source>Roll Dice 2 For Present</source>
        <translation>Tirar dado 2: presente</translation>
    </message>
    <message>
        <source>Roll Dice 3 For Future</source>
        <translation>Tirar dado 3: futuro</translation>
    </message>
    <message>
        <source>&amp;Get My Zizurizedu Vezidozido Result</source>
        <extracomment>The roll button after the third throw: its press shows the reading.</extracomment>
        <translation>&amp;Obtener mi resultado Zizurizedu Vezidozido</translation>
    </message>
    <message>
        <source>Die 1 for the past: %1</source>
        <translation>Dado 1 para el pasado: %1</translation>
    </message>
    <message>
        <source>Die 2 for the present: %1</source>
        <translation>Dado 2 para el presente: %1</translation>
    </message>
    <message>
        <source>Die 3 for the future: %1</source>
        <translation>Dado 3 para el futuro: %1</translation>
    </message>
    <message>
        <source>Roll the Dice to know more about your Past, Present &amp; Future</source>
        <translation>Tire los dados para conocer su pasado, presente y futuro</translation>
    </message>
</context>
<context>
    <name>kavo::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este software.
¿Desea buscar actualizaciones?</translation>
    </message>
</context>
</TS>
