<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kavo::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading based on the number patterns of the dice. The final result takes into consideration the dice cast for the past, present and future. %1, free under the MIT licence.</source>
        <extracomment>%1 is the copyright line, as &quot;Copyright 2026 Tessaline Software&quot;.</extracomment>
        <translation>Kavo Zizurizedu Vezidozido ist ein numerologisches Orakel, das Ihnen eine Deutung anhand der Zahlenmuster der Würfel gibt. Das Endergebnis berücksichtigt die Würfel für Vergangenheit, Gegenwart und Zukunft. %1, freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klicken Sie hier für Details</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr Internetgeschäft und verdienen Sie online Geld. Diese Software gibt es auch mit Ihrer Marke für Ihre Website.</translation>
    </message>
    <message>
        <source>Click here to visit http://%1</source>
        <extracomment>%1 is the forum&apos;s address, as www.kavolab.example.</extracomment>
        <translation>Besuchen Sie http://%1</translation>
    </message>
</context>
<context>
    <name>kavo::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Die Anwendung wird bereits ausgeführt.</translation>
    </message>
</context>
<context>
    <name>kavo::BrandStrip</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>Versehen Sie diese Software mit Ihrer Marke: mehr Kundenbindung und Besucher für Ihre Website. Hier stehen dann Ihr Name und Ihr Link. Details unter „Hilfe“. Mehr zum Co-Branding: hier klicken.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr Internetgeschäft und verdienen Sie online Geld. Diese Software gibt es auch mit Ihrer Marke. Klicken Sie hier für Details.</translation>
    </message>
</context>
<context>
    <name>kavo::ClosingWindow</name>
    <message>
        <source>Programs like this one from Tessaline Software can only be created and maintained with your support. The very best way to support us is to visit the Kavolab Forum regularly and take part in its discussions and other activities.</source>
        <translation>Programme wie dieses von Tessaline Software gibt es nur mit Ihrer Unterstützung. Am besten unterstützen Sie uns, indem Sie das Kavolab-Forum regelmäßig besuchen und sich an Diskussionen und Aktivitäten beteiligen.</translation>
    </message>
    <message>
        <source>Please visit the Kavolab Forum regularly and support it by taking part in its discussions. Without your regular visits, programs like this one cannot be supported and maintained for long, so every visit matters.</source>
        <translation>Bitte besuchen Sie das Kavolab-Forum regelmäßig und unterstützen Sie es mit Ihren Beiträgen. Ohne Ihre Besuche können Programme wie dieses nicht lange gepflegt werden – jeder Besuch zählt.</translation>
    </message>
    <message>
        <source>The Kavolab Forum is a free online discussion forum on esoteric subjects. To help it develop and to keep this software maintained, please do visit it regularly.</source>
        <translation>Das Kavolab-Forum ist ein kostenloses Online-Forum zu esoterischen Themen. Damit es wächst und diese Software gepflegt wird, besuchen Sie es bitte regelmäßig.</translation>
    </message>
    <message>
        <source>The Kavolab Forum needs your help. By visiting it regularly and taking part in its activities, you help us to maintain this program and develop many more programs of the Tessaline Software family.</source>
        <translation>Das Kavolab-Forum braucht Ihre Hilfe. Mit regelmäßigen Besuchen und Ihrer Teilnahme helfen Sie uns, dieses Programm zu pflegen und viele weitere Programme von Tessaline Software zu entwickeln.</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>%1 is the forum&apos;s address, as www.kavolab.example.</extracomment>
        <translation>Besuchen Sie jetzt %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Download Tessaline Tools!</source>
        <translation>Tessaline Tools herunterladen!</translation>
    </message>
    <message>
        <source>Tessaline Software also makes many other programs you might enjoy: astrology, psychic, tarot, numerology and occult programs, each designed to be simple to use while giving you thoughtful and detailed readings. Every one of them is made with the same care as this program.                                                             Try them for yourself and discover which ones suit you best. If you like what you find, please share these programs with your friends and family, so that they too can explore the hidden meanings in their lives. Your recommendation is the best way to help our work reach more people.</source>
        <translation>Tessaline Software bietet viele weitere Programme, die Ihnen gefallen könnten: für Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus, jedes einfach zu bedienen und mit durchdachten, ausführlichen Deutungen. Alle entstehen mit derselben Sorgfalt wie dieses Programm. Probieren Sie sie aus und entdecken Sie, welche Ihnen am besten liegen. Wenn sie Ihnen gefallen, empfehlen Sie sie bitte Freunden und Familie, damit auch diese die verborgenen Bedeutungen in ihrem Leben erkunden. Ihre Empfehlung hilft unserer Arbeit am besten, mehr Menschen zu erreichen.</translation>
    </message>
    <message>
        <source>Click Here To Visit Tessaline</source>
        <translation>Besuchen Sie Tessaline</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>kavo::Interpretation</name>
    <message>
        <source>New beginnings, Innovative, Initiate, Determination, Passion.</source>
        <extracomment>Keywords of reading number 1: a list ending in a full stop.</extracomment>
        <translation>Neubeginn, Innovation, Initiative, Entschlossenheit, Leidenschaft.</translation>
    </message>
    <message>
        <source>New Lessons, Relationships, Success, Happiness, Balance.</source>
        <extracomment>Keywords of reading number 2: a list ending in a full stop.</extracomment>
        <translation>Neue Lektionen, Beziehungen, Erfolg, Glück, Balance.</translation>
    </message>
    <message>
        <source>Adventure, Learning, Positivity, Creativity, Intelligence.</source>
        <extracomment>Keywords of reading number 3: a list ending in a full stop.</extracomment>
        <translation>Abenteuer, Lernen, Zuversicht, Kreativität, Intelligenz.</translation>
    </message>
    <message>
        <source>Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity.</source>
        <extracomment>Keywords of reading number 4: a list ending in a full stop.</extracomment>
        <translation>Ideen, Gelassenheit, Ruhe, Wachstum, Verantwortung, Entspannung, Fülle, Wohlstand.</translation>
    </message>
    <message>
        <source>Freedom, Changes, Choices, Growth, Patience, Tranquility.</source>
        <extracomment>Keywords of reading number 5: a list ending in a full stop.</extracomment>
        <translation>Freiheit, Wandel, Entscheidungen, Wachstum, Geduld, Ruhe.</translation>
    </message>
    <message>
        <source>Wisdom, Intuition, Creativity, Imagination, Power.</source>
        <extracomment>Keywords of reading number 6: a list ending in a full stop.</extracomment>
        <translation>Weisheit, Intuition, Kreativität, Fantasie, Kraft.</translation>
    </message>
    <message>
        <source>Magic, Creativity, Inner Work, Vision, Spirituality.</source>
        <extracomment>Keywords of reading number 7: a list ending in a full stop.</extracomment>
        <translation>Magie, Kreativität, Innenschau, Vision, Spiritualität.</translation>
    </message>
    <message>
        <source>Changes, Innovation, Stability, Balance, Justice.</source>
        <extracomment>Keywords of reading number 8: a list ending in a full stop.</extracomment>
        <translation>Wandel, Neuerung, Stabilität, Balance, Gerechtigkeit.</translation>
    </message>
    <message>
        <source>Love, Strength, Wisdom, Wealth, Power.</source>
        <extracomment>Keywords of reading number 9: a list ending in a full stop.</extracomment>
        <translation>Liebe, Stärke, Weisheit, Reichtum, Macht.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You are a natural starter, happiest when you can set your own direction without waiting for permission. Your courage, drive and original ideas make you a capable leader, and others often look to you when a first step has to be taken. The same strength can turn into stubbornness, impatience or a habit of dismissing advice that did not come from you. Learn to tell the difference between standing on your own feet and standing alone. Finish what you begin before chasing the next idea, share credit freely, and let trusted people help you; real independence grows stronger, not weaker, when it is shared.</source>
        <extracomment>Life path of reading number 1: one paragraph, addressing the reader.</extracomment>
        <translation>Ihr wichtigstes Ziel sollte die Unabhängigkeit sein. Sie ergreifen gern die Initiative und sind am glücklichsten, wenn Sie Ihren Weg selbst bestimmen, ohne auf Erlaubnis zu warten. Mut, Tatkraft und eigene Ideen machen Sie zu einer fähigen Führungskraft, und andere schauen auf Sie, wenn ein erster Schritt nötig ist. Diese Stärke kann zu Sturheit, Ungeduld oder der Neigung werden, fremde Ratschläge abzutun. Lernen Sie, zwischen „auf eigenen Füßen stehen“ und „allein dastehen“ zu unterscheiden. Bringen Sie zu Ende, was Sie beginnen, bevor Sie der nächsten Idee folgen, teilen Sie Anerkennung großzügig und lassen Sie sich von Vertrauten helfen: Echte Unabhängigkeit wird stärker, nicht schwächer, wenn man sie teilt.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are the peacemaker, sensitive to moods and gifted at bringing people together. Cooperation comes easily to you, and your patience and tact make you a valued partner at home. Your challenge is that you may hide your own wishes to keep the peace, or take criticism far too personally. Do not mistake silence for harmony. Ask for what you need, trust your intuition, and remember that your gentle influence is a real strength, not a weakness to apologise for.</source>
        <extracomment>Life path of reading number 2: one paragraph, addressing the reader.</extracomment>
        <translation>Meist sind Sie kreativ und halten sich an feste Regeln. Sie sind ein Friedensstifter, spüren Stimmungen und bringen Menschen zusammen. Zusammenarbeit fällt Ihnen leicht; Geduld und Takt machen Sie daheim zu einem geschätzten Partner. Ihre Herausforderung: Vielleicht verbergen Sie eigene Wünsche, um den Frieden zu wahren, oder nehmen Kritik zu persönlich. Schweigen ist noch keine Harmonie. Sagen Sie, was Sie brauchen, vertrauen Sie Ihrer Intuition und denken Sie daran: Ihr sanfter Einfluss ist eine echte Stärke, keine Schwäche, für die man sich entschuldigen muss.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. Words, music and humour come naturally to you, and you have a rare gift for lifting the spirits of people around you. Your warmth draws friends easily and your imagination is rarely short of ideas. The difficulty is focus: you may scatter your talents over too many projects, or avoid unpleasant feelings by staying on the surface. Choose one or two ways of expressing yourself and develop them with discipline. Let your joy be sincere rather than a mask, and your creative voice will carry much further than you expect.</source>
        <extracomment>Life path of reading number 3: one paragraph, addressing the reader.</extracomment>
        <translation>Sie sind ein Entertainer, ein Optimist und sehr kreativ. Worte, Musik und Humor liegen Ihnen, und Sie haben die seltene Gabe, die Menschen um sich herum aufzumuntern. Ihre Wärme zieht Freunde an, und Ihrer Fantasie gehen selten die Ideen aus. Ihre Schwierigkeit ist die Konzentration: Vielleicht verzetteln Sie sich in zu vielen Projekten oder meiden unangenehme Gefühle, indem Sie an der Oberfläche bleiben. Wählen Sie ein oder zwei Ausdrucksformen und entwickeln Sie diese mit Disziplin. Ihre Freude sollte echt sein, keine Maske – dann trägt Ihre kreative Stimme viel weiter, als Sie erwarten.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You build things that last, step by step, and you value honesty, order and hard work. People trust you because you keep your word. Yet your love of routine can make you rigid, suspicious of change or too hard on yourself and on others. Allow room for rest and play, and accept that plans sometimes have to bend. When you combine your patience with a little flexibility, the foundations you lay will support not only you but your family and community.</source>
        <extracomment>Life path of reading number 4: one paragraph, addressing the reader.</extracomment>
        <translation>Der Lebensweg 4 bringt die zuverlässigsten, praktischsten und bodenständigsten Menschen hervor: die tragenden Säulen der Gesellschaft. Sie bauen Schritt für Schritt, was Bestand hat, und schätzen Ehrlichkeit, Ordnung und Fleiß. Man vertraut Ihnen, weil Sie Wort halten. Doch Ihre Liebe zur Routine kann Sie starr, misstrauisch gegenüber Neuem oder zu streng mit sich und anderen machen. Gönnen Sie sich Ruhe und Spiel, und nehmen Sie hin, dass Pläne sich manchmal ändern müssen. Verbinden Sie Ihre Geduld mit etwas Flexibilität, dann tragen Ihre Fundamente nicht nur Sie, sondern auch Ihre Familie und Gemeinschaft.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You crave freedom, variety and adventure, and you learn best by experiencing the world directly. Travel, new people and ideas keep you alive, and your quick mind adapts to almost any situation. Your charm and curiosity open many doors. The danger lies in restlessness: you may leave commitments half kept, jump from one excitement to another, or indulge the senses. True freedom comes from self-mastery, not from running away. Choose a few commitments worth keeping, and you will find that stability gives your adventures meaning instead of taking it away.</source>
        <extracomment>Life path of reading number 5: one paragraph, addressing the reader.</extracomment>
        <translation>Menschen mit der 5 sind meist vielseitig begabt, mutig und fortschrittlich. Sie sehnen sich nach Freiheit, Abwechslung und Abenteuer und lernen am besten, indem Sie die Welt selbst erleben. Reisen, neue Menschen und Ideen halten Sie lebendig, und Ihr wacher Geist passt sich fast jeder Lage an. Ihr Charme und Ihre Neugier öffnen viele Türen. Die Gefahr liegt in der Rastlosigkeit: Sie halten Zusagen vielleicht nur halb, jagen von Reiz zu Reiz oder geben sich ganz den Sinnen hin. Wahre Freiheit entsteht aus Selbstbeherrschung, nicht aus Flucht. Wählen Sie einige Verpflichtungen, die sich lohnen, und Sie werden merken: Beständigkeit gibt Ihren Abenteuern Sinn, statt ihn zu nehmen.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You are a natural caretaker, devoted to family, friends and community, and you feel most fulfilled when you are nurturing or healing others. Beauty and harmony in your surroundings matter to you. Your challenge is to care without controlling, and to give without expecting perfection in return. You may carry other people&apos;s burdens until you&apos;re exhausted, or judge those who fail to meet your ideals. Learn to receive as you give, and let others grow in their own way; your love becomes wiser when it is also free.</source>
        <extracomment>Life path of reading number 6: one paragraph, addressing the reader.</extracomment>
        <translation>Der Lebensweg 6 zeigt, dass Sie ein starkes Verantwortungsgefühl haben. Sie kümmern sich gern um andere, sind Familie, Freunden und Gemeinschaft treu und am erfülltesten, wenn Sie andere umsorgen oder heilen. Schönheit und Harmonie in Ihrer Umgebung sind Ihnen wichtig. Ihre Aufgabe ist es, zu sorgen, ohne zu kontrollieren, und zu geben, ohne Perfektion zurückzuerwarten. Vielleicht tragen Sie die Lasten anderer bis zur Erschöpfung oder verurteilen jene, die Ihren Idealen nicht genügen. Lernen Sie zu empfangen, wie Sie geben, und lassen Sie andere auf ihre Weise wachsen: Ihre Liebe wird weiser, wenn sie auch Freiheit lässt.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. Beneath that calm lies a searching mind that wants to understand the hidden causes of things. You need solitude to study and reflect, and your insight can be remarkably deep. The risk is that you withdraw too far, become secretive or doubt everyone. Trust your intuition as much as your analysis, and let a few people into your inner world. Wisdom shared becomes wisdom tested.</source>
        <extracomment>Life path of reading number 7: one paragraph, addressing the reader.</extracomment>
        <translation>Sie sind von Natur aus ruhig und liebevoll. Darunter liegt ein suchender Geist, der den verborgenen Ursachen der Dinge nachgeht. Sie brauchen Zeit allein zum Lernen und Nachdenken, und Ihre Einsicht kann erstaunlich tief sein. Die Gefahr: Sie ziehen sich zu sehr zurück, werden verschlossen oder misstrauen allen. Vertrauen Sie Ihrer Intuition so sehr wie Ihrer Analyse und lassen Sie einige Menschen in Ihre innere Welt. Geteilte Weisheit ist geprüfte Weisheit.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Ambition, authority and a talent for organisation give you the power to build success in business and public life. You understand money and influence, and you are not afraid of responsibility. Your challenge is balance: work can swallow your relationships, and success can become a measure of your worth. Use your power wisely, fairly and generously. Always remember that abundance is meant to flow, and that what you give back often returns to you.</source>
        <extracomment>Life path of reading number 8: one paragraph, addressing the reader.</extracomment>
        <translation>Sie sind sehr materiell eingestellt und wollen vor allem lernen, wie Sie Ihre Bedürfnisse erfüllen. Ehrgeiz, Autorität und Organisationstalent geben Ihnen die Kraft, in Beruf und Öffentlichkeit Erfolg aufzubauen. Sie verstehen sich auf Geld und Einfluss und scheuen keine Verantwortung. Ihre Herausforderung ist die Balance: Arbeit kann Ihre Beziehungen verschlingen, und Erfolg kann zum Maß Ihres Wertes werden. Setzen Sie Ihre Macht weise, fair und großzügig ein. Denken Sie daran: Fülle soll fließen, und was Sie zurückgeben, kehrt oft zu Ihnen zurück.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You see the larger picture and feel the suffering of others deeply, which makes you a natural humanitarian or teacher. Your tolerance and idealism inspire others. Yet you may struggle to let go of the past, or give so much that you neglect your own needs. Learn to release what has ended with grace. Your compassion is greatest when it includes yourself.</source>
        <extracomment>Life path of reading number 9: one paragraph, addressing the reader.</extracomment>
        <translation>Menschen mit der 9 sind großzügig, liebevoll und haben den angeborenen Drang, der Menschheit zu dienen. Sie sehen das große Ganze und fühlen das Leid anderer tief; das macht Sie zum geborenen Menschenfreund oder Lehrer. Ihre Toleranz und Ihr Idealismus inspirieren andere. Doch vielleicht hängen Sie an der Vergangenheit oder geben so viel, dass Sie sich selbst vernachlässigen. Lassen Sie Abgeschlossenes würdevoll los. Ihr Mitgefühl ist am größten, wenn es Sie selbst einschließt.</translation>
    </message>
</context>
<context>
    <name>kavo::MainWindow</name>
    <message>
        <source>Kavolab: the top online discussion forum on numerology. Click, visit www.%1 now.</source>
        <extracomment>%1 is the forum&apos;s domain, as kavolab.example.</extracomment>
        <translation>Kavolab: das führende Numerologie-Forum im Netz. Jetzt klicken und www.%1 besuchen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Calculate My 9 Ridi &amp;Vu Vurarared</source>
        <extracomment>A hidden item of the File menu; &quot;Ridi Vu Vurarared&quot; is a name.</extracomment>
        <translation>&amp;Meine 9 Ridi Vu Vurarared berechnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über die &amp;Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A hidden item of the menu bar, beside Donate.</extracomment>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
</context>
<context>
    <name>kavo::Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein.</translation>
    </message>
</context>
<context>
    <name>kavo::ReferralForm</name>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt einem Freund empfehlen</translation>
    </message>
</context>
<context>
    <name>kavo::ResultPanel</name>
    <message>
        <source>Your Zizurizedu Vezidozido Number is %1</source>
        <translation>Ihre Zizurizedu-Vezidozido-Zahl ist %1</translation>
    </message>
    <message>
        <source>Kavo Zizurizedu Vezidozido Results</source>
        <translation>Kavo-Zizurizedu-Vezidozido-Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Do It Once Again</source>
        <translation>&amp;Noch einmal würfeln</translation>
    </message>
</context>
<context>
    <name>kavo::RollPanel</name>
    <message>
        <source>Roll Dice 1 For Past</source>
        <extracomment>The title of the first die&apos;s narrow frame, and the roll button&apos;s caption before the first throw; the same goes for dice 2 and 3.</extracomment>
        <translation>Würfel 1: Vergangenheit</translation>
    </message>
    <message>
        <source>Roll Dice 2 For Present</source>
        <translation>Würfel 2: Gegenwart</translation>
    </message>
    <message>
        <source>Roll Dice 3 For Future</source>
        <translation>Würfel 3: Zukunft</translation>
    </message>
    <message>
        <source>&amp;Get My Zizurizedu Vezidozido Result</source>
        <extracomment>The roll button after the third throw: its press shows the reading.</extracomment>
        <translation>&amp;Zizurizedu-Vezidozido-Ergebnis anzeigen</translation>
    </message>
    <message>
        <source>Die 1 for the past: %1</source>
        <translation>Würfel 1 für die Vergangenheit: %1</translation>
    </message>
    <message>
        <source>Die 2 for the present: %1</source>
        <translation>Würfel 2 für die Gegenwart: %1</translation>
    </message>
    <message>
        <source>Die 3 for the future: %1</source>
        <translation>Würfel 3 für die Zukunft: %1</translation>
    </message>
    <message>
        <source>Roll the Dice to know more about your Past, Present &amp; Future</source>
        <translation>Würfeln Sie für Ihre Vergangenheit, Gegenwart und Zukunft</translation>
    </message>
</context>
<context>
    <name>kavo::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar.
Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
</TS>
