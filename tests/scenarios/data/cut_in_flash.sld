DMX Show1
Damaged 1
255
 200 
 11 
 0 
 0 
 0 
 0 
 0 
Damaged 2
-2147483633
 200 
 12 
 0 
 0 
 0 
 0 
 0 
Damaged 3
-2147483633
 200 
 13 
 1