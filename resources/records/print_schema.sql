-- The empty customer record database that a new program folder starts from.
PRAGMA page_size = 4096;
PRAGMA encoding = 'UTF-8';
CREATE TABLE tire_data (
    myid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id TEXT,
    name TEXT,
    phone TEXT,
    mail TEXT,
    address TEXT,
    remark TEXT,
    operationdate TEXT,
    brand TEXT,
    model TEXT,
    year TEXT,
    plateNumber TEXT,
    mileage TEXT,
    vin TEXT,
    notes TEXT,
    tire TEXT,
    date DATE
);
INSERT INTO sqlite_sequence (name, seq) VALUES ('tire_data', 0);
