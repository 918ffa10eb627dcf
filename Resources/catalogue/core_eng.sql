-- Quorlin additive catalogue (English).
-- Built at compile time with:  sqlite3 core_eng.sqlite < core_eng.sql
-- See README.md in this folder for where the halal statuses come from.
--
-- HalalStatusId: 1 Halal, 2 Haram, 3 Mushbooh (doubtful, depends on source), 0 Unknown.
-- Number is the E-number without the letter E; suffix letters and Roman numerals are lower case.
-- Rows are in number order. A trailing comment repeats any status other than Halal and marks
-- numbers that are not on the current EU list but still appear on imported labels.

BEGIN TRANSACTION;

-- The version of this data. Raise it with every change to the rows: an installed copy of an
-- older version is replaced by the new one when the application starts.
PRAGMA user_version = 2;

DROP TABLE IF EXISTS Ingredient;
DROP TABLE IF EXISTS IngredientSubCategory;
DROP TABLE IF EXISTS IngredientCategory;

CREATE TABLE IngredientCategory (
  IngredientCategoryId INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  RangeStart INTEGER NOT NULL,
  RangeEnd INTEGER NOT NULL,
  HasSubCategories INTEGER NOT NULL,
  DisplayOrder INTEGER NOT NULL);

CREATE TABLE IngredientSubCategory (
  IngredientSubCategoryId INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  RangeStart INTEGER NOT NULL,
  RangeEnd INTEGER NOT NULL,
  IngredientCategoryId INTEGER NOT NULL REFERENCES IngredientCategory(IngredientCategoryId),
  DisplayOrder INTEGER NOT NULL);

CREATE TABLE Ingredient (
  IngredientId INTEGER PRIMARY KEY,
  Number TEXT NOT NULL UNIQUE,
  Name TEXT NOT NULL,
  IngredientCategoryId INTEGER NOT NULL REFERENCES IngredientCategory(IngredientCategoryId),
  IngredientSubCategoryId INTEGER REFERENCES IngredientSubCategory(IngredientSubCategoryId),
  HalalStatusId INTEGER NOT NULL);

CREATE INDEX IngredientSubCategory_Category ON IngredientSubCategory(IngredientCategoryId, DisplayOrder);
CREATE INDEX Ingredient_Category ON Ingredient(IngredientCategoryId);
CREATE INDEX Ingredient_SubCategory ON Ingredient(IngredientSubCategoryId);
CREATE INDEX Ingredient_HalalStatus ON Ingredient(HalalStatusId);

-- (IngredientCategoryId, Name, RangeStart, RangeEnd, HasSubCategories, DisplayOrder)
INSERT INTO IngredientCategory VALUES
  (1, 'Colours', 100, 199, 1, 1),
  (2, 'Preservatives', 200, 299, 1, 2),
  (3, 'Antioxidants & Acidity Regulators', 300, 399, 1, 3),
  (4, 'Thickeners, Stabilisers & Emulsifiers', 400, 499, 1, 4),
  (5, 'pH Regulators & Anti-caking Agents', 500, 599, 1, 5),
  (6, 'Flavour Enhancers', 600, 699, 1, 6),
  (7, 'Antibiotics', 700, 799, 0, 7),
  (8, 'Glazing Agents, Gases & Sweeteners', 900, 999, 1, 8),
  (9, 'Additional Chemicals', 1000, 1599, 1, 9);

-- (IngredientSubCategoryId, Name, RangeStart, RangeEnd, IngredientCategoryId, DisplayOrder)
INSERT INTO IngredientSubCategory VALUES
  (1, 'Yellows', 100, 109, 1, 1),
  (2, 'Oranges', 110, 119, 1, 2),
  (3, 'Reds', 120, 129, 1, 3),
  (4, 'Blues & Violets', 130, 139, 1, 4),
  (5, 'Greens', 140, 149, 1, 5),
  (6, 'Browns & Blacks', 150, 159, 1, 6),
  (7, 'Carotenoids & Plant Extracts', 160, 169, 1, 7),
  (8, 'Minerals & Metals', 170, 179, 1, 8),
  (9, 'Other Colours', 180, 199, 1, 9),
  (10, 'Sorbates', 200, 209, 2, 1),
  (11, 'Benzoates', 210, 219, 2, 2),
  (12, 'Sulphites', 220, 229, 2, 3),
  (13, 'Phenols & Formates', 230, 239, 2, 4),
  (14, 'Nitrites & Nitrates', 240, 259, 2, 5),
  (15, 'Acetates', 260, 269, 2, 6),
  (16, 'Lactates', 270, 279, 2, 7),
  (17, 'Propionates', 280, 289, 2, 8),
  (18, 'Other Preservatives', 290, 299, 2, 9),
  (19, 'Ascorbates & Tocopherols', 300, 309, 3, 1),
  (20, 'Gallates & Erythorbates', 310, 319, 3, 2),
  (21, 'Lecithins, Lactates & BHA/BHT', 320, 329, 3, 3),
  (22, 'Citrates & Tartrates', 330, 339, 3, 4),
  (23, 'Phosphates', 340, 349, 3, 5),
  (24, 'Malates & Adipates', 350, 359, 3, 6),
  (25, 'Succinates & Fumarates', 360, 369, 3, 7),
  (26, 'Other Acidity Regulators', 370, 399, 3, 8),
  (27, 'Alginates & Seaweed Gums', 400, 409, 4, 1),
  (28, 'Natural Gums', 410, 419, 4, 2),
  (29, 'Other Natural Agents', 420, 429, 4, 3),
  (30, 'Polyoxyethene Compounds', 430, 439, 4, 4),
  (31, 'Natural Emulsifiers', 440, 449, 4, 5),
  (32, 'Phosphates', 450, 459, 4, 6),
  (33, 'Cellulose Compounds', 460, 469, 4, 7),
  (34, 'Fatty Acids & Compounds', 470, 489, 4, 8),
  (35, 'Other Emulsifiers', 490, 499, 4, 9),
  (36, 'Mineral Acids & Bases', 500, 509, 5, 1),
  (37, 'Chlorides & Sulphates', 510, 519, 5, 2),
  (38, 'Sulphates & Hydroxides', 520, 529, 5, 3),
  (39, 'Alkali Metal Compounds', 530, 549, 5, 4),
  (40, 'Silicates', 550, 569, 5, 5),
  (41, 'Stearates & Gluconates', 570, 579, 5, 6),
  (42, 'Other Agents', 580, 599, 5, 7),
  (43, 'Glutamates & Guanylates', 600, 629, 6, 1),
  (44, 'Inosinates & Ribonucleotides', 630, 639, 6, 2),
  (45, 'Other Enhancers', 640, 699, 6, 3),
  (46, 'Waxes & Glazing Agents', 900, 909, 8, 1),
  (47, 'Flour & Improving Agents', 910, 929, 8, 2),
  (48, 'Packaging Gases', 930, 949, 8, 3),
  (49, 'Sweeteners', 950, 969, 8, 4),
  (50, 'Other Agents', 970, 999, 8, 5),
  (51, 'Bile Acids & Choline Salts', 1000, 1099, 9, 1),
  (52, 'Enzymes', 1100, 1199, 9, 2),
  (53, 'Polymers & Bulking Agents', 1200, 1299, 9, 3),
  (54, 'Modified Starches', 1400, 1499, 9, 4),
  (55, 'Solvents & Carriers', 1500, 1599, 9, 5);

-- (IngredientId, Number, Name, IngredientCategoryId, IngredientSubCategoryId, HalalStatusId)
-- Colours (E100-E199)
INSERT INTO Ingredient VALUES
  (1, '100', 'Curcumin', 1, 1, 1),
  (2, '101', 'Riboflavin', 1, 1, 3), -- Mushbooh
  (3, '101a', 'Riboflavin-5''-phosphate', 1, 1, 3), -- Mushbooh; old number
  (4, '102', 'Tartrazine', 1, 1, 1),
  (5, '104', 'Quinoline Yellow', 1, 1, 1),
  (6, '105', 'Fast Yellow AB', 1, 1, 1), -- not on the current EU list
  (7, '106', 'Riboflavin-5''-sodium phosphate', 1, 1, 3), -- Mushbooh; not on the current EU list
  (8, '107', 'Yellow 2G', 1, 1, 1), -- not on the current EU list
  (9, '110', 'Sunset Yellow FCF, Orange Yellow S', 1, 2, 1),
  (10, '111', 'Orange GGN', 1, 2, 1), -- not on the current EU list
  (11, '120', 'Cochineal, Carminic acid, Carmines', 1, 3, 2), -- Haram
  (12, '121', 'Citrus Red 2', 1, 3, 1), -- not on the current EU list
  (13, '122', 'Azorubine, Carmoisine', 1, 3, 1),
  (14, '123', 'Amaranth', 1, 3, 1),
  (15, '124', 'Ponceau 4R, Cochineal Red A', 1, 3, 1),
  (16, '125', 'Ponceau SX, Scarlet GN', 1, 3, 1), -- not on the current EU list
  (17, '126', 'Ponceau 6R', 1, 3, 1), -- not on the current EU list
  (18, '127', 'Erythrosine', 1, 3, 1),
  (19, '128', 'Red 2G', 1, 3, 1), -- not on the current EU list
  (20, '129', 'Allura Red AC', 1, 3, 1),
  (21, '130', 'Indanthrene Blue RS', 1, 4, 1), -- not on the current EU list
  (22, '131', 'Patent Blue V', 1, 4, 1),
  (23, '132', 'Indigotine, Indigo carmine', 1, 4, 1),
  (24, '133', 'Brilliant Blue FCF', 1, 4, 1),
  (25, '140', 'Chlorophylls and chlorophyllins', 1, 5, 1),
  (26, '141', 'Copper complexes of chlorophylls and chlorophyllins', 1, 5, 1),
  (27, '142', 'Green S', 1, 5, 1),
  (28, '143', 'Fast Green FCF', 1, 5, 1), -- not on the current EU list
  (29, '150', 'Caramel colours', 1, 6, 1),
  (30, '150a', 'Plain caramel', 1, 6, 1),
  (31, '150b', 'Caustic sulphite caramel', 1, 6, 1),
  (32, '150c', 'Ammonia caramel', 1, 6, 1),
  (33, '150d', 'Sulphite ammonia caramel', 1, 6, 1),
  (34, '151', 'Brilliant Black BN, Black PN', 1, 6, 1),
  (35, '152', 'Black 7984', 1, 6, 1), -- not on the current EU list
  (36, '153', 'Vegetable carbon', 1, 6, 3), -- Mushbooh
  (37, '154', 'Brown FK', 1, 6, 1), -- not on the current EU list
  (38, '155', 'Brown HT', 1, 6, 1),
  (39, '160a', 'Carotenes', 1, 7, 1),
  (40, '160b', 'Annatto, Bixin, Norbixin', 1, 7, 1),
  (41, '160c', 'Paprika extract, Capsanthin, Capsorubin', 1, 7, 1),
  (42, '160d', 'Lycopene', 1, 7, 1),
  (43, '160e', 'Beta-apo-8''-carotenal (C 30)', 1, 7, 1),
  (44, '160f', 'Ethyl ester of beta-apo-8''-carotenoic acid (C 30)', 1, 7, 1), -- not on the current EU list
  (45, '161a', 'Flavoxanthin', 1, 7, 1), -- not on the current EU list
  (46, '161b', 'Lutein', 1, 7, 1),
  (47, '161c', 'Cryptoxanthin', 1, 7, 1), -- not on the current EU list
  (48, '161d', 'Rubixanthin', 1, 7, 1), -- not on the current EU list
  (49, '161e', 'Violaxanthin', 1, 7, 1), -- not on the current EU list
  (50, '161f', 'Rhodoxanthin', 1, 7, 1), -- not on the current EU list
  (51, '161g', 'Canthaxanthin', 1, 7, 1),
  (52, '161h', 'Zeaxanthin', 1, 7, 1), -- not on the current EU list
  (53, '161i', 'Citranaxanthin', 1, 7, 1), -- not on the current EU list
  (54, '161j', 'Astaxanthin', 1, 7, 1), -- not on the current EU list
  (55, '162', 'Beetroot Red, Betanin', 1, 7, 1),
  (56, '163', 'Anthocyanins', 1, 7, 1),
  (57, '164', 'Saffron, Crocin', 1, 7, 1), -- not on the current EU list
  (58, '170', 'Calcium carbonate', 1, 8, 1),
  (59, '170i', 'Calcium carbonate', 1, 8, 1),
  (60, '170ii', 'Calcium hydrogen carbonate', 1, 8, 1),
  (61, '171', 'Titanium dioxide', 1, 8, 1), -- not on the current EU list
  (62, '172', 'Iron oxides and hydroxides', 1, 8, 1),
  (63, '172i', 'Iron oxide, black', 1, 8, 1),
  (64, '172ii', 'Iron oxide, red', 1, 8, 1),
  (65, '172iii', 'Iron oxide, yellow', 1, 8, 1),
  (66, '173', 'Aluminium', 1, 8, 1),
  (67, '174', 'Silver', 1, 8, 1),
  (68, '175', 'Gold', 1, 8, 1),
  (69, '180', 'Litholrubine BK', 1, 9, 1),
  (70, '181', 'Tannic acid, Food-grade tannins', 1, 9, 1), -- not on the current EU list
  (71, '182', 'Orchil, Orcein', 1, 9, 1); -- not on the current EU list

-- Preservatives (E200-E299)
INSERT INTO Ingredient VALUES
  (72, '200', 'Sorbic acid', 2, 10, 1),
  (73, '201', 'Sodium sorbate', 2, 10, 1), -- not on the current EU list
  (74, '202', 'Potassium sorbate', 2, 10, 1),
  (75, '203', 'Calcium sorbate', 2, 10, 1), -- not on the current EU list
  (76, '209', 'Heptyl p-hydroxybenzoate', 2, 10, 1), -- not on the current EU list
  (77, '210', 'Benzoic acid', 2, 11, 1),
  (78, '211', 'Sodium benzoate', 2, 11, 1),
  (79, '212', 'Potassium benzoate', 2, 11, 1),
  (80, '213', 'Calcium benzoate', 2, 11, 1),
  (81, '214', 'Ethyl p-hydroxybenzoate', 2, 11, 1),
  (82, '215', 'Sodium ethyl p-hydroxybenzoate', 2, 11, 1),
  (83, '216', 'Propyl p-hydroxybenzoate', 2, 11, 1), -- not on the current EU list
  (84, '217', 'Sodium propyl p-hydroxybenzoate', 2, 11, 1), -- not on the current EU list
  (85, '218', 'Methyl p-hydroxybenzoate', 2, 11, 1),
  (86, '219', 'Sodium methyl p-hydroxybenzoate', 2, 11, 1),
  (87, '220', 'Sulphur dioxide', 2, 12, 1),
  (88, '221', 'Sodium sulphite', 2, 12, 1),
  (89, '222', 'Sodium hydrogen sulphite', 2, 12, 1),
  (90, '223', 'Sodium metabisulphite', 2, 12, 1),
  (91, '224', 'Potassium metabisulphite', 2, 12, 1),
  (92, '225', 'Potassium sulphite', 2, 12, 1), -- not on the current EU list
  (93, '226', 'Calcium sulphite', 2, 12, 1),
  (94, '227', 'Calcium hydrogen sulphite', 2, 12, 1),
  (95, '228', 'Potassium hydrogen sulphite', 2, 12, 1),
  (96, '230', 'Biphenyl, Diphenyl', 2, 13, 1), -- not on the current EU list
  (97, '231', 'Orthophenyl phenol', 2, 13, 1), -- not on the current EU list
  (98, '232', 'Sodium orthophenyl phenol', 2, 13, 1), -- not on the current EU list
  (99, '233', 'Thiabendazole', 2, 13, 1), -- not on the current EU list
  (100, '234', 'Nisin', 2, 13, 1),
  (101, '235', 'Natamycin', 2, 13, 1),
  (102, '236', 'Formic acid', 2, 13, 1), -- not on the current EU list
  (103, '237', 'Sodium formate', 2, 13, 1), -- not on the current EU list
  (104, '238', 'Calcium formate', 2, 13, 1), -- not on the current EU list
  (105, '239', 'Hexamethylene tetramine', 2, 13, 1),
  (106, '240', 'Formaldehyde', 2, 14, 1), -- not on the current EU list
  (107, '242', 'Dimethyl dicarbonate', 2, 14, 1),
  (108, '243', 'Ethyl lauroyl arginate', 2, 14, 1),
  (109, '249', 'Potassium nitrite', 2, 14, 1),
  (110, '250', 'Sodium nitrite', 2, 14, 1),
  (111, '251', 'Sodium nitrate', 2, 14, 1),
  (112, '252', 'Potassium nitrate', 2, 14, 1),
  (113, '260', 'Acetic acid', 2, 15, 1),
  (114, '261', 'Potassium acetate', 2, 15, 1),
  (115, '262', 'Sodium acetates', 2, 15, 1),
  (116, '262i', 'Sodium acetate', 2, 15, 1),
  (117, '262ii', 'Sodium diacetate', 2, 15, 1),
  (118, '263', 'Calcium acetate', 2, 15, 1),
  (119, '264', 'Ammonium acetate', 2, 15, 1), -- not on the current EU list
  (120, '270', 'Lactic acid', 2, 16, 1),
  (121, '280', 'Propionic acid', 2, 17, 1),
  (122, '281', 'Sodium propionate', 2, 17, 1),
  (123, '282', 'Calcium propionate', 2, 17, 1),
  (124, '283', 'Potassium propionate', 2, 17, 1),
  (125, '284', 'Boric acid', 2, 17, 1),
  (126, '285', 'Sodium tetraborate, Borax', 2, 17, 1),
  (127, '290', 'Carbon dioxide', 2, 18, 1),
  (128, '296', 'Malic acid', 2, 18, 1),
  (129, '297', 'Fumaric acid', 2, 18, 1);

-- Antioxidants & Acidity Regulators (E300-E399)
INSERT INTO Ingredient VALUES
  (130, '300', 'Ascorbic acid', 3, 19, 1),
  (131, '301', 'Sodium ascorbate', 3, 19, 1),
  (132, '302', 'Calcium ascorbate', 3, 19, 1),
  (133, '303', 'Potassium ascorbate', 3, 19, 1), -- not on the current EU list
  (134, '304', 'Fatty acid esters of ascorbic acid', 3, 19, 3), -- Mushbooh
  (135, '304i', 'Ascorbyl palmitate', 3, 19, 3), -- Mushbooh
  (136, '304ii', 'Ascorbyl stearate', 3, 19, 3), -- Mushbooh
  (137, '306', 'Tocopherol-rich extract', 3, 19, 1),
  (138, '307', 'Alpha-tocopherol', 3, 19, 1),
  (139, '308', 'Gamma-tocopherol', 3, 19, 1),
  (140, '309', 'Delta-tocopherol', 3, 19, 1),
  (141, '310', 'Propyl gallate', 3, 20, 1),
  (142, '311', 'Octyl gallate', 3, 20, 1), -- not on the current EU list
  (143, '312', 'Dodecyl gallate', 3, 20, 1), -- not on the current EU list
  (144, '315', 'Erythorbic acid', 3, 20, 1),
  (145, '316', 'Sodium erythorbate', 3, 20, 1),
  (146, '319', 'Tertiary-butyl hydroquinone (TBHQ)', 3, 20, 1),
  (147, '320', 'Butylated hydroxyanisole (BHA)', 3, 21, 1),
  (148, '321', 'Butylated hydroxytoluene (BHT)', 3, 21, 1),
  (149, '322', 'Lecithins', 3, 21, 3), -- Mushbooh
  (150, '322i', 'Lecithin', 3, 21, 3), -- Mushbooh
  (151, '322ii', 'Partially hydrolysed lecithin', 3, 21, 3), -- Mushbooh
  (152, '325', 'Sodium lactate', 3, 21, 1),
  (153, '326', 'Potassium lactate', 3, 21, 1),
  (154, '327', 'Calcium lactate', 3, 21, 1),
  (155, '328', 'Ammonium lactate', 3, 21, 1), -- not on the current EU list
  (156, '329', 'Magnesium lactate', 3, 21, 1), -- not on the current EU list
  (157, '330', 'Citric acid', 3, 22, 1),
  (158, '331', 'Sodium citrates', 3, 22, 1),
  (159, '331i', 'Monosodium citrate', 3, 22, 1),
  (160, '331ii', 'Disodium citrate', 3, 22, 1),
  (161, '331iii', 'Trisodium citrate', 3, 22, 1),
  (162, '332', 'Potassium citrates', 3, 22, 1),
  (163, '332i', 'Monopotassium citrate', 3, 22, 1),
  (164, '332ii', 'Tripotassium citrate', 3, 22, 1),
  (165, '333', 'Calcium citrates', 3, 22, 1),
  (166, '333i', 'Monocalcium citrate', 3, 22, 1),
  (167, '333ii', 'Dicalcium citrate', 3, 22, 1),
  (168, '333iii', 'Tricalcium citrate', 3, 22, 1),
  (169, '334', 'L(+)-Tartaric acid', 3, 22, 1),
  (170, '335', 'Sodium tartrates', 3, 22, 1),
  (171, '335i', 'Monosodium tartrate', 3, 22, 1),
  (172, '335ii', 'Disodium tartrate', 3, 22, 1),
  (173, '336', 'Potassium tartrates', 3, 22, 1),
  (174, '336i', 'Monopotassium tartrate, Cream of tartar', 3, 22, 1),
  (175, '336ii', 'Dipotassium tartrate', 3, 22, 1),
  (176, '337', 'Sodium potassium tartrate', 3, 22, 1),
  (177, '338', 'Phosphoric acid', 3, 22, 1),
  (178, '339', 'Sodium phosphates', 3, 22, 1),
  (179, '339i', 'Monosodium phosphate', 3, 22, 1),
  (180, '339ii', 'Disodium phosphate', 3, 22, 1),
  (181, '339iii', 'Trisodium phosphate', 3, 22, 1),
  (182, '340', 'Potassium phosphates', 3, 23, 1),
  (183, '340i', 'Monopotassium phosphate', 3, 23, 1),
  (184, '340ii', 'Dipotassium phosphate', 3, 23, 1),
  (185, '340iii', 'Tripotassium phosphate', 3, 23, 1),
  (186, '341', 'Calcium phosphates', 3, 23, 1),
  (187, '341i', 'Monocalcium phosphate', 3, 23, 1),
  (188, '341ii', 'Dicalcium phosphate', 3, 23, 1),
  (189, '341iii', 'Tricalcium phosphate', 3, 23, 1),
  (190, '342', 'Ammonium phosphates', 3, 23, 1), -- not on the current EU list
  (191, '342i', 'Monoammonium phosphate', 3, 23, 1), -- not on the current EU list
  (192, '342ii', 'Diammonium phosphate', 3, 23, 1), -- not on the current EU list
  (193, '343', 'Magnesium phosphates', 3, 23, 1),
  (194, '343i', 'Monomagnesium phosphate', 3, 23, 1),
  (195, '343ii', 'Dimagnesium phosphate', 3, 23, 1),
  (196, '344', 'Lecithin citrate', 3, 23, 3), -- Mushbooh; not on the current EU list
  (197, '345', 'Magnesium citrate', 3, 23, 1), -- not on the current EU list
  (198, '349', 'Ammonium malate', 3, 23, 1), -- not on the current EU list
  (199, '350', 'Sodium malates', 3, 24, 1),
  (200, '350i', 'Sodium malate', 3, 24, 1),
  (201, '350ii', 'Sodium hydrogen malate', 3, 24, 1),
  (202, '351', 'Potassium malate', 3, 24, 1),
  (203, '352', 'Calcium malates', 3, 24, 1),
  (204, '352i', 'Calcium malate', 3, 24, 1),
  (205, '352ii', 'Calcium hydrogen malate', 3, 24, 1),
  (206, '353', 'Metatartaric acid', 3, 24, 1),
  (207, '354', 'Calcium tartrate', 3, 24, 1),
  (208, '355', 'Adipic acid', 3, 24, 1),
  (209, '356', 'Sodium adipate', 3, 24, 1),
  (210, '357', 'Potassium adipate', 3, 24, 1),
  (211, '359', 'Ammonium adipate', 3, 24, 1), -- not on the current EU list
  (212, '363', 'Succinic acid', 3, 25, 1),
  (213, '365', 'Sodium fumarate', 3, 25, 1), -- not on the current EU list
  (214, '366', 'Potassium fumarate', 3, 25, 1), -- not on the current EU list
  (215, '367', 'Calcium fumarate', 3, 25, 1), -- not on the current EU list
  (216, '368', 'Ammonium fumarate', 3, 25, 1), -- not on the current EU list
  (217, '370', '1,4-Heptonolactone', 3, 26, 1), -- not on the current EU list
  (218, '375', 'Nicotinic acid', 3, 26, 1), -- not on the current EU list
  (219, '380', 'Triammonium citrate', 3, 26, 1),
  (220, '381', 'Ammonium ferric citrate', 3, 26, 1), -- not on the current EU list
  (221, '383', 'Calcium glycerophosphate', 3, 26, 3), -- Mushbooh; not on the current EU list
  (222, '384', 'Isopropyl citrates', 3, 26, 1), -- not on the current EU list
  (223, '385', 'Calcium disodium EDTA', 3, 26, 1),
  (224, '386', 'Disodium EDTA', 3, 26, 1), -- not on the current EU list
  (225, '387', 'Oxystearin', 3, 26, 3), -- Mushbooh; not on the current EU list
  (226, '388', 'Thiodipropionic acid', 3, 26, 1), -- not on the current EU list
  (227, '389', 'Dilauryl thiodipropionate', 3, 26, 1), -- not on the current EU list
  (228, '390', 'Distearyl thiodipropionate', 3, 26, 3), -- Mushbooh; not on the current EU list
  (229, '391', 'Phytic acid', 3, 26, 1), -- not on the current EU list
  (230, '392', 'Extracts of rosemary', 3, 26, 1),
  (231, '399', 'Calcium lactobionate', 3, 26, 1); -- not on the current EU list

-- Thickeners, Stabilisers & Emulsifiers (E400-E499)
INSERT INTO Ingredient VALUES
  (232, '400', 'Alginic acid', 4, 27, 1),
  (233, '401', 'Sodium alginate', 4, 27, 1),
  (234, '402', 'Potassium alginate', 4, 27, 1),
  (235, '403', 'Ammonium alginate', 4, 27, 1),
  (236, '404', 'Calcium alginate', 4, 27, 1),
  (237, '405', 'Propane-1,2-diol alginate', 4, 27, 1),
  (238, '406', 'Agar', 4, 27, 1),
  (239, '407', 'Carrageenan', 4, 27, 1),
  (240, '407a', 'Processed eucheuma seaweed', 4, 27, 1),
  (241, '408', 'Bakers'' yeast glycan', 4, 27, 1), -- not on the current EU list
  (242, '409', 'Arabinogalactan', 4, 27, 1), -- not on the current EU list
  (243, '410', 'Locust bean gum, Carob gum', 4, 28, 1),
  (244, '411', 'Oat gum', 4, 28, 1), -- not on the current EU list
  (245, '412', 'Guar gum', 4, 28, 1),
  (246, '413', 'Tragacanth', 4, 28, 1),
  (247, '414', 'Acacia gum, Gum arabic', 4, 28, 1),
  (248, '415', 'Xanthan gum', 4, 28, 1),
  (249, '416', 'Karaya gum', 4, 28, 1),
  (250, '417', 'Tara gum', 4, 28, 1),
  (251, '418', 'Gellan gum', 4, 28, 1),
  (252, '419', 'Gum ghatti', 4, 28, 1), -- not on the current EU list
  (253, '420', 'Sorbitol', 4, 29, 1),
  (254, '420i', 'Sorbitol', 4, 29, 1),
  (255, '420ii', 'Sorbitol syrup', 4, 29, 1),
  (256, '421', 'Mannitol', 4, 29, 1),
  (257, '422', 'Glycerol', 4, 29, 3), -- Mushbooh
  (258, '423', 'Octenyl succinic acid modified gum arabic', 4, 29, 1),
  (259, '425', 'Konjac', 4, 29, 1),
  (260, '425i', 'Konjac gum', 4, 29, 1),
  (261, '425ii', 'Konjac glucomannan', 4, 29, 1),
  (262, '426', 'Soybean hemicellulose', 4, 29, 1),
  (263, '427', 'Cassia gum', 4, 29, 1),
  (264, '430', 'Polyoxyethylene (8) stearate', 4, 30, 3), -- Mushbooh; not on the current EU list
  (265, '431', 'Polyoxyethylene (40) stearate', 4, 30, 3), -- Mushbooh
  (266, '432', 'Polyoxyethylene sorbitan monolaurate (Polysorbate 20)', 4, 30, 3), -- Mushbooh
  (267, '433', 'Polyoxyethylene sorbitan monooleate (Polysorbate 80)', 4, 30, 3), -- Mushbooh
  (268, '434', 'Polyoxyethylene sorbitan monopalmitate (Polysorbate 40)', 4, 30, 3), -- Mushbooh
  (269, '435', 'Polyoxyethylene sorbitan monostearate (Polysorbate 60)', 4, 30, 3), -- Mushbooh
  (270, '436', 'Polyoxyethylene sorbitan tristearate (Polysorbate 65)', 4, 30, 3), -- Mushbooh
  (271, '440', 'Pectins', 4, 31, 1),
  (272, '440i', 'Pectin', 4, 31, 1),
  (273, '440ii', 'Amidated pectin', 4, 31, 1),
  (274, '441', 'Gelatine', 4, 31, 2), -- Haram; now classed as a food
  (275, '442', 'Ammonium phosphatides', 4, 31, 3), -- Mushbooh
  (276, '443', 'Brominated vegetable oil', 4, 31, 1), -- not on the current EU list
  (277, '444', 'Sucrose acetate isobutyrate', 4, 31, 1),
  (278, '445', 'Glycerol esters of wood rosins', 4, 31, 3), -- Mushbooh
  (279, '450', 'Diphosphates', 4, 32, 1),
  (280, '450i', 'Disodium diphosphate', 4, 32, 1),
  (281, '450ii', 'Trisodium diphosphate', 4, 32, 1),
  (282, '450iii', 'Tetrasodium diphosphate', 4, 32, 1),
  (283, '450v', 'Tetrapotassium diphosphate', 4, 32, 1),
  (284, '450vi', 'Dicalcium diphosphate', 4, 32, 1),
  (285, '450vii', 'Calcium dihydrogen diphosphate', 4, 32, 1),
  (286, '450ix', 'Magnesium dihydrogen diphosphate', 4, 32, 1),
  (287, '451', 'Triphosphates', 4, 32, 1),
  (288, '451i', 'Pentasodium triphosphate', 4, 32, 1),
  (289, '451ii', 'Pentapotassium triphosphate', 4, 32, 1),
  (290, '452', 'Polyphosphates', 4, 32, 1),
  (291, '452i', 'Sodium polyphosphate', 4, 32, 1),
  (292, '452ii', 'Potassium polyphosphate', 4, 32, 1),
  (293, '452iii', 'Sodium calcium polyphosphate', 4, 32, 1),
  (294, '452iv', 'Calcium polyphosphate', 4, 32, 1),
  (295, '459', 'Beta-cyclodextrin', 4, 32, 1),
  (296, '460', 'Cellulose', 4, 33, 1),
  (297, '460i', 'Microcrystalline cellulose', 4, 33, 1),
  (298, '460ii', 'Powdered cellulose', 4, 33, 1),
  (299, '461', 'Methyl cellulose', 4, 33, 1),
  (300, '462', 'Ethyl cellulose', 4, 33, 1),
  (301, '463', 'Hydroxypropyl cellulose', 4, 33, 1),
  (302, '463a', 'Low-substituted hydroxypropyl cellulose', 4, 33, 1),
  (303, '464', 'Hydroxypropyl methyl cellulose', 4, 33, 1),
  (304, '465', 'Ethyl methyl cellulose', 4, 33, 1),
  (305, '466', 'Sodium carboxymethyl cellulose, Cellulose gum', 4, 33, 1),
  (306, '467', 'Ethyl hydroxyethyl cellulose', 4, 33, 1), -- not on the current EU list
  (307, '468', 'Cross-linked sodium carboxymethyl cellulose', 4, 33, 1),
  (308, '469', 'Enzymatically hydrolysed carboxymethyl cellulose', 4, 33, 1),
  (309, '470a', 'Sodium, potassium and calcium salts of fatty acids', 4, 34, 3), -- Mushbooh
  (310, '470b', 'Magnesium salts of fatty acids', 4, 34, 3), -- Mushbooh
  (311, '471', 'Mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (312, '472a', 'Acetic acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (313, '472b', 'Lactic acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (314, '472c', 'Citric acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (315, '472d', 'Tartaric acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (316, '472e', 'Mono- and diacetyl tartaric acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (317, '472f', 'Mixed acetic and tartaric acid esters of mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (318, '473', 'Sucrose esters of fatty acids', 4, 34, 3), -- Mushbooh
  (319, '474', 'Sucroglycerides', 4, 34, 3), -- Mushbooh
  (320, '475', 'Polyglycerol esters of fatty acids', 4, 34, 3), -- Mushbooh
  (321, '476', 'Polyglycerol polyricinoleate', 4, 34, 3), -- Mushbooh
  (322, '477', 'Propane-1,2-diol esters of fatty acids', 4, 34, 3), -- Mushbooh
  (323, '478', 'Lactylated fatty acid esters of glycerol and propane-1,2-diol', 4, 34, 3), -- Mushbooh; not on the current EU list
  (324, '479b', 'Thermally oxidised soya bean oil interacted with mono- and diglycerides of fatty acids', 4, 34, 3), -- Mushbooh
  (325, '480', 'Dioctyl sodium sulphosuccinate', 4, 34, 1), -- not on the current EU list
  (326, '481', 'Sodium stearoyl-2-lactylate', 4, 34, 3), -- Mushbooh
  (327, '482', 'Calcium stearoyl-2-lactylate', 4, 34, 3), -- Mushbooh
  (328, '483', 'Stearyl tartrate', 4, 34, 3), -- Mushbooh
  (329, '491', 'Sorbitan monostearate', 4, 35, 3), -- Mushbooh
  (330, '492', 'Sorbitan tristearate', 4, 35, 3), -- Mushbooh
  (331, '493', 'Sorbitan monolaurate', 4, 35, 3), -- Mushbooh
  (332, '494', 'Sorbitan monooleate', 4, 35, 3), -- Mushbooh
  (333, '495', 'Sorbitan monopalmitate', 4, 35, 3), -- Mushbooh
  (334, '496', 'Sorbitan trioleate', 4, 35, 3), -- Mushbooh; not on the current EU list
  (335, '499', 'Stigmasterol-rich plant sterols', 4, 35, 1);

-- pH Regulators & Anti-caking Agents (E500-E599)
INSERT INTO Ingredient VALUES
  (336, '500', 'Sodium carbonates', 5, 36, 1),
  (337, '500i', 'Sodium carbonate', 5, 36, 1),
  (338, '500ii', 'Sodium hydrogen carbonate, Baking soda', 5, 36, 1),
  (339, '500iii', 'Sodium sesquicarbonate', 5, 36, 1),
  (340, '501', 'Potassium carbonates', 5, 36, 1),
  (341, '501i', 'Potassium carbonate', 5, 36, 1),
  (342, '501ii', 'Potassium hydrogen carbonate', 5, 36, 1),
  (343, '503', 'Ammonium carbonates', 5, 36, 1),
  (344, '503i', 'Ammonium carbonate', 5, 36, 1),
  (345, '503ii', 'Ammonium hydrogen carbonate', 5, 36, 1),
  (346, '504', 'Magnesium carbonates', 5, 36, 1),
  (347, '504i', 'Magnesium carbonate', 5, 36, 1),
  (348, '504ii', 'Magnesium hydroxide carbonate', 5, 36, 1),
  (349, '505', 'Ferrous carbonate', 5, 36, 1), -- not on the current EU list
  (350, '507', 'Hydrochloric acid', 5, 36, 1),
  (351, '508', 'Potassium chloride', 5, 36, 1),
  (352, '509', 'Calcium chloride', 5, 36, 1),
  (353, '510', 'Ammonium chloride', 5, 37, 1), -- not on the current EU list
  (354, '511', 'Magnesium chloride', 5, 37, 1),
  (355, '512', 'Stannous chloride', 5, 37, 1),
  (356, '513', 'Sulphuric acid', 5, 37, 1),
  (357, '514', 'Sodium sulphates', 5, 37, 1),
  (358, '514i', 'Sodium sulphate', 5, 37, 1),
  (359, '514ii', 'Sodium hydrogen sulphate', 5, 37, 1),
  (360, '515', 'Potassium sulphates', 5, 37, 1),
  (361, '515i', 'Potassium sulphate', 5, 37, 1),
  (362, '515ii', 'Potassium hydrogen sulphate', 5, 37, 1),
  (363, '516', 'Calcium sulphate', 5, 37, 1),
  (364, '517', 'Ammonium sulphate', 5, 37, 1),
  (365, '518', 'Magnesium sulphate', 5, 37, 1), -- not on the current EU list
  (366, '519', 'Copper sulphate', 5, 37, 1), -- not on the current EU list
  (367, '520', 'Aluminium sulphate', 5, 38, 1),
  (368, '521', 'Aluminium sodium sulphate', 5, 38, 1),
  (369, '522', 'Aluminium potassium sulphate', 5, 38, 1),
  (370, '523', 'Aluminium ammonium sulphate', 5, 38, 1),
  (371, '524', 'Sodium hydroxide', 5, 38, 1),
  (372, '525', 'Potassium hydroxide', 5, 38, 1),
  (373, '526', 'Calcium hydroxide', 5, 38, 1),
  (374, '527', 'Ammonium hydroxide', 5, 38, 1),
  (375, '528', 'Magnesium hydroxide', 5, 38, 1),
  (376, '529', 'Calcium oxide', 5, 38, 1),
  (377, '530', 'Magnesium oxide', 5, 39, 1),
  (378, '535', 'Sodium ferrocyanide', 5, 39, 1),
  (379, '536', 'Potassium ferrocyanide', 5, 39, 1),
  (380, '537', 'Ferrous hexacyanomanganate', 5, 39, 1), -- not on the current EU list
  (381, '538', 'Calcium ferrocyanide', 5, 39, 1),
  (382, '539', 'Sodium thiosulphate', 5, 39, 1), -- not on the current EU list
  (383, '540', 'Dicalcium diphosphate', 5, 39, 1), -- old number
  (384, '541', 'Sodium aluminium phosphate, acidic', 5, 39, 1),
  (385, '542', 'Edible bone phosphate', 5, 39, 2), -- Haram
  (386, '543', 'Calcium sodium polyphosphate', 5, 39, 1), -- not on the current EU list
  (387, '544', 'Calcium polyphosphate', 5, 39, 1), -- old number
  (388, '545', 'Ammonium polyphosphate', 5, 39, 1), -- not on the current EU list
  (389, '550', 'Sodium silicate', 5, 40, 1), -- not on the current EU list
  (390, '551', 'Silicon dioxide', 5, 40, 1),
  (391, '552', 'Calcium silicate', 5, 40, 1),
  (392, '553a', 'Magnesium silicate', 5, 40, 1),
  (393, '553b', 'Talc', 5, 40, 1),
  (394, '554', 'Sodium aluminium silicate', 5, 40, 1),
  (395, '555', 'Potassium aluminium silicate', 5, 40, 1),
  (396, '556', 'Calcium aluminium silicate', 5, 40, 1),
  (397, '557', 'Zinc silicate', 5, 40, 1), -- not on the current EU list
  (398, '558', 'Bentonite', 5, 40, 1),
  (399, '559', 'Aluminium silicate, Kaolin', 5, 40, 1),
  (400, '560', 'Potassium silicate', 5, 40, 1), -- not on the current EU list
  (401, '570', 'Fatty acids', 5, 41, 3), -- Mushbooh
  (402, '572', 'Magnesium stearate, Calcium stearate', 5, 41, 3), -- Mushbooh
  (403, '573', 'Aluminium stearate', 5, 41, 3), -- Mushbooh; not on the current EU list
  (404, '574', 'Gluconic acid', 5, 41, 1),
  (405, '575', 'Glucono-delta-lactone', 5, 41, 1),
  (406, '576', 'Sodium gluconate', 5, 41, 1),
  (407, '577', 'Potassium gluconate', 5, 41, 1),
  (408, '578', 'Calcium gluconate', 5, 41, 1),
  (409, '579', 'Ferrous gluconate', 5, 41, 1),
  (410, '580', 'Magnesium gluconate', 5, 42, 1), -- not on the current EU list
  (411, '585', 'Ferrous lactate', 5, 42, 1),
  (412, '586', '4-Hexylresorcinol', 5, 42, 1),
  (413, '598', 'Synthetic calcium aluminates', 5, 42, 1); -- not on the current EU list

-- Flavour Enhancers (E600-E699)
INSERT INTO Ingredient VALUES
  (414, '620', 'Glutamic acid', 6, 43, 1),
  (415, '621', 'Monosodium glutamate (MSG)', 6, 43, 1),
  (416, '622', 'Monopotassium glutamate', 6, 43, 1),
  (417, '623', 'Calcium diglutamate', 6, 43, 1),
  (418, '624', 'Monoammonium glutamate', 6, 43, 1),
  (419, '625', 'Magnesium diglutamate', 6, 43, 1),
  (420, '626', 'Guanylic acid', 6, 43, 3), -- Mushbooh
  (421, '627', 'Disodium guanylate', 6, 43, 3), -- Mushbooh
  (422, '628', 'Dipotassium guanylate', 6, 43, 3), -- Mushbooh
  (423, '629', 'Calcium guanylate', 6, 43, 3), -- Mushbooh
  (424, '630', 'Inosinic acid', 6, 44, 3), -- Mushbooh
  (425, '631', 'Disodium inosinate', 6, 44, 3), -- Mushbooh
  (426, '632', 'Dipotassium inosinate', 6, 44, 3), -- Mushbooh
  (427, '633', 'Calcium inosinate', 6, 44, 3), -- Mushbooh
  (428, '634', 'Calcium 5''-ribonucleotides', 6, 44, 3), -- Mushbooh
  (429, '635', 'Disodium 5''-ribonucleotides', 6, 44, 3), -- Mushbooh
  (430, '636', 'Maltol', 6, 44, 1), -- not on the current EU list
  (431, '637', 'Ethyl maltol', 6, 44, 1), -- not on the current EU list
  (432, '640', 'Glycine and its sodium salt', 6, 45, 1),
  (433, '650', 'Zinc acetate', 6, 45, 1);

-- Antibiotics (E700-E799)
INSERT INTO Ingredient VALUES
  (434, '700', 'Bacitracin', 7, NULL, 0), -- Unknown; feed additive
  (435, '701', 'Tetracycline', 7, NULL, 0), -- Unknown; feed additive
  (436, '702', 'Chlortetracycline', 7, NULL, 0), -- Unknown; feed additive
  (437, '703', 'Oxytetracycline', 7, NULL, 0), -- Unknown; feed additive
  (438, '704', 'Oleandomycin', 7, NULL, 0), -- Unknown; feed additive
  (439, '705', 'Penicillin G potassium', 7, NULL, 0), -- Unknown; feed additive
  (440, '706', 'Penicillin G sodium', 7, NULL, 0), -- Unknown; feed additive
  (441, '707', 'Penicillin G procaine', 7, NULL, 0), -- Unknown; feed additive
  (442, '708', 'Penicillin G benzathine', 7, NULL, 0), -- Unknown; feed additive
  (443, '710', 'Spiramycins', 7, NULL, 0), -- Unknown; feed additive
  (444, '711', 'Virginiamycins', 7, NULL, 0), -- Unknown; feed additive
  (445, '712', 'Flavomycin', 7, NULL, 0), -- Unknown; feed additive
  (446, '713', 'Tylosin', 7, NULL, 0), -- Unknown; feed additive
  (447, '714', 'Monensin A', 7, NULL, 0), -- Unknown; feed additive
  (448, '715', 'Avoparcin', 7, NULL, 0), -- Unknown; feed additive
  (449, '716', 'Salinomycin', 7, NULL, 0), -- Unknown; feed additive
  (450, '717', 'Avilamycin', 7, NULL, 0); -- Unknown; feed additive

-- Glazing Agents, Gases & Sweeteners (E900-E999)
INSERT INTO Ingredient VALUES
  (451, '900', 'Dimethyl polysiloxane', 8, 46, 1),
  (452, '901', 'Beeswax, white and yellow', 8, 46, 1),
  (453, '902', 'Candelilla wax', 8, 46, 1),
  (454, '903', 'Carnauba wax', 8, 46, 1),
  (455, '904', 'Shellac', 8, 46, 3), -- Mushbooh
  (456, '905', 'Microcrystalline wax', 8, 46, 1),
  (457, '905a', 'Mineral oil, food grade', 8, 46, 1), -- not on the current EU list
  (458, '905b', 'Petrolatum, Petroleum jelly', 8, 46, 1), -- not on the current EU list
  (459, '905c', 'Petroleum wax', 8, 46, 1), -- not on the current EU list
  (460, '907', 'Hydrogenated poly-1-decene', 8, 46, 1),
  (461, '908', 'Rice bran wax', 8, 46, 1), -- not on the current EU list
  (462, '910', 'Wax esters', 8, 47, 3), -- Mushbooh; not on the current EU list
  (463, '912', 'Montan acid esters', 8, 47, 1),
  (464, '913', 'Lanolin, Wool fat', 8, 47, 3), -- Mushbooh; not on the current EU list
  (465, '914', 'Oxidised polyethylene wax', 8, 47, 1),
  (466, '915', 'Esters of colophony', 8, 47, 3), -- Mushbooh; not on the current EU list
  (467, '920', 'L-Cysteine', 8, 47, 2), -- Haram
  (468, '921', 'L-Cystine', 8, 47, 2), -- Haram; not on the current EU list
  (469, '922', 'Potassium persulphate', 8, 47, 1), -- not on the current EU list
  (470, '923', 'Ammonium persulphate', 8, 47, 1), -- not on the current EU list
  (471, '924', 'Potassium bromate', 8, 47, 1), -- not on the current EU list
  (472, '925', 'Chlorine', 8, 47, 1), -- not on the current EU list
  (473, '926', 'Chlorine dioxide', 8, 47, 1), -- not on the current EU list
  (474, '927a', 'Azodicarbonamide', 8, 47, 1), -- not on the current EU list
  (475, '927b', 'Carbamide, Urea', 8, 47, 1),
  (476, '928', 'Benzoyl peroxide', 8, 47, 1), -- not on the current EU list
  (477, '929', 'Acetone peroxide', 8, 47, 1), -- not on the current EU list
  (478, '930', 'Calcium peroxide', 8, 48, 1), -- not on the current EU list
  (479, '938', 'Argon', 8, 48, 1),
  (480, '939', 'Helium', 8, 48, 1),
  (481, '940', 'Dichlorodifluoromethane', 8, 48, 1), -- not on the current EU list
  (482, '941', 'Nitrogen', 8, 48, 1),
  (483, '942', 'Nitrous oxide', 8, 48, 1),
  (484, '943a', 'Butane', 8, 48, 1),
  (485, '943b', 'Isobutane', 8, 48, 1),
  (486, '944', 'Propane', 8, 48, 1),
  (487, '948', 'Oxygen', 8, 48, 1),
  (488, '949', 'Hydrogen', 8, 48, 1),
  (489, '950', 'Acesulfame K', 8, 49, 1),
  (490, '951', 'Aspartame', 8, 49, 1),
  (491, '952', 'Cyclamic acid and its sodium and calcium salts', 8, 49, 1),
  (492, '953', 'Isomalt', 8, 49, 1),
  (493, '954', 'Saccharin and its sodium, potassium and calcium salts', 8, 49, 1),
  (494, '955', 'Sucralose', 8, 49, 1),
  (495, '956', 'Alitame', 8, 49, 1), -- not on the current EU list
  (496, '957', 'Thaumatin', 8, 49, 1),
  (497, '959', 'Neohesperidine DC', 8, 49, 1),
  (498, '960', 'Steviol glycosides', 8, 49, 1),
  (499, '960a', 'Steviol glycosides from Stevia', 8, 49, 1),
  (500, '960c', 'Enzymatically produced steviol glycosides', 8, 49, 1),
  (501, '961', 'Neotame', 8, 49, 1),
  (502, '962', 'Salt of aspartame-acesulfame', 8, 49, 1),
  (503, '964', 'Polyglycitol syrup', 8, 49, 1),
  (504, '965', 'Maltitols', 8, 49, 1),
  (505, '965i', 'Maltitol', 8, 49, 1),
  (506, '965ii', 'Maltitol syrup', 8, 49, 1),
  (507, '966', 'Lactitol', 8, 49, 3), -- Mushbooh
  (508, '967', 'Xylitol', 8, 49, 1),
  (509, '968', 'Erythritol', 8, 49, 1),
  (510, '969', 'Advantame', 8, 49, 1),
  (511, '999', 'Quillaia extract', 8, 50, 1);

-- Additional Chemicals (E1000-E1599)
INSERT INTO Ingredient VALUES
  (512, '1000', 'Cholic acid', 9, 51, 3), -- Mushbooh; not on the current EU list
  (513, '1001', 'Choline salts and esters', 9, 51, 3), -- Mushbooh; not on the current EU list
  (514, '1100', 'Amylases', 9, 52, 3), -- Mushbooh; not on the current EU list
  (515, '1101', 'Proteases', 9, 52, 3), -- Mushbooh; not on the current EU list
  (516, '1101i', 'Protease', 9, 52, 3), -- Mushbooh; not on the current EU list
  (517, '1101ii', 'Papain', 9, 52, 1), -- not on the current EU list
  (518, '1101iii', 'Bromelain', 9, 52, 1), -- not on the current EU list
  (519, '1101iv', 'Ficin', 9, 52, 1), -- not on the current EU list
  (520, '1102', 'Glucose oxidase', 9, 52, 1), -- not on the current EU list
  (521, '1103', 'Invertase', 9, 52, 1),
  (522, '1104', 'Lipases', 9, 52, 3), -- Mushbooh; not on the current EU list
  (523, '1105', 'Lysozyme', 9, 52, 1),
  (524, '1200', 'Polydextrose', 9, 53, 1),
  (525, '1201', 'Polyvinylpyrrolidone', 9, 53, 1),
  (526, '1202', 'Polyvinylpolypyrrolidone', 9, 53, 1),
  (527, '1203', 'Polyvinyl alcohol', 9, 53, 1),
  (528, '1204', 'Pullulan', 9, 53, 1),
  (529, '1205', 'Basic methacrylate copolymer', 9, 53, 1),
  (530, '1206', 'Neutral methacrylate copolymer', 9, 53, 1),
  (531, '1207', 'Anionic methacrylate copolymer', 9, 53, 1),
  (532, '1208', 'Polyvinylpyrrolidone-vinyl acetate copolymer', 9, 53, 1),
  (533, '1209', 'Polyvinyl alcohol-polyethylene glycol graft copolymer', 9, 53, 1),
  (534, '1400', 'Dextrin', 9, 54, 1), -- not on the current EU list
  (535, '1401', 'Acid-treated starch', 9, 54, 1), -- not on the current EU list
  (536, '1402', 'Alkaline-treated starch', 9, 54, 1), -- not on the current EU list
  (537, '1403', 'Bleached starch', 9, 54, 1), -- not on the current EU list
  (538, '1404', 'Oxidised starch', 9, 54, 1),
  (539, '1405', 'Enzyme-treated starch', 9, 54, 3), -- Mushbooh; not on the current EU list
  (540, '1410', 'Monostarch phosphate', 9, 54, 1),
  (541, '1412', 'Distarch phosphate', 9, 54, 1),
  (542, '1413', 'Phosphated distarch phosphate', 9, 54, 1),
  (543, '1414', 'Acetylated distarch phosphate', 9, 54, 1),
  (544, '1420', 'Acetylated starch', 9, 54, 1),
  (545, '1421', 'Starch acetate esterified with vinyl acetate', 9, 54, 1), -- not on the current EU list
  (546, '1422', 'Acetylated distarch adipate', 9, 54, 1),
  (547, '1423', 'Acetylated distarch glycerol', 9, 54, 3), -- Mushbooh; not on the current EU list
  (548, '1430', 'Distarch glycerine', 9, 54, 3), -- Mushbooh; not on the current EU list
  (549, '1440', 'Hydroxypropyl starch', 9, 54, 1),
  (550, '1441', 'Hydroxypropyl distarch glycerine', 9, 54, 3), -- Mushbooh; not on the current EU list
  (551, '1442', 'Hydroxypropyl distarch phosphate', 9, 54, 1),
  (552, '1443', 'Hydroxypropyl distarch glycerol', 9, 54, 3), -- Mushbooh; not on the current EU list
  (553, '1450', 'Starch sodium octenyl succinate', 9, 54, 1),
  (554, '1451', 'Acetylated oxidised starch', 9, 54, 1),
  (555, '1452', 'Starch aluminium octenyl succinate', 9, 54, 1),
  (556, '1503', 'Castor oil', 9, 55, 1),
  (557, '1505', 'Triethyl citrate', 9, 55, 1),
  (558, '1510', 'Ethanol', 9, 55, 2), -- Haram
  (559, '1516', 'Glyceryl monoacetate', 9, 55, 3), -- Mushbooh; not on the current EU list
  (560, '1517', 'Glyceryl diacetate, Diacetin', 9, 55, 3), -- Mushbooh
  (561, '1518', 'Glyceryl triacetate, Triacetin', 9, 55, 3), -- Mushbooh
  (562, '1519', 'Benzyl alcohol', 9, 55, 1),
  (563, '1520', 'Propane-1,2-diol, Propylene glycol', 9, 55, 1),
  (564, '1521', 'Polyethylene glycol', 9, 55, 1);

COMMIT;
