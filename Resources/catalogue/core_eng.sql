BEGIN;
CREATE TABLE IngredientCategory (IngredientCategoryId INTEGER PRIMARY KEY, Name TEXT NOT NULL, RangeStart INTEGER NOT NULL, RangeEnd INTEGER NOT NULL, HasSubCategories INTEGER NOT NULL, DisplayOrder INTEGER NOT NULL);
CREATE TABLE IngredientSubCategory (IngredientSubCategoryId INTEGER PRIMARY KEY, Name TEXT NOT NULL, RangeStart INTEGER NOT NULL, RangeEnd INTEGER NOT NULL, IngredientCategoryId INTEGER NOT NULL, DisplayOrder INTEGER NOT NULL);
CREATE TABLE Ingredient (IngredientId INTEGER PRIMARY KEY, Number TEXT NOT NULL UNIQUE, Name TEXT NOT NULL, IngredientCategoryId INTEGER NOT NULL, IngredientSubCategoryId INTEGER, HalalStatusId INTEGER NOT NULL);
INSERT INTO IngredientCategory VALUES (1,'Colours',100,199,1,1),(2,'Preservatives',200,299,0,2);
INSERT INTO IngredientSubCategory VALUES (1,'Yellows',100,109,1,1),(2,'Reds',120,129,1,2);
INSERT INTO Ingredient VALUES (1,'100','Curcumin',1,1,1),(2,'120','Carmine',1,2,2),(3,'200','Sorbic acid',2,NULL,1);
COMMIT;
