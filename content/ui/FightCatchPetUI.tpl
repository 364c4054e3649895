{
 "name": "FightCatchPetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
    },
    {
     "type": "UICollider"
    }
   ]
  },
  {
   "name": "PetNameLabel",
   "position": [
    -300,
    380,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 300,
     "height": 30,
     "fontSize": 22,
     "depth": 6
    }
   ]
  },
  {
   "name": "Container",
   "children": [
    {
     "name": "PetTexture",
     "position": [
      -300,
      40,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 600,
       "height": 600
      }
     ]
    },
    {
     "name": "PetInfoContainer",
     "position": [
      260,
      260,
      0
     ],
     "children": [
      {
       "name": "LvSprite",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 40,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "ContentLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "SexSprite",
       "position": [
        40,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "SexSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 32,
           "height": 32,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "AttrSprite",
       "position": [
        -120,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 10,
         "height": 10,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 30,
             "fontSize": 22,
             "depth": 6
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          180,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 4
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 30,
             "fontSize": 22,
             "depth": 6
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "CharacteristicSprite",
       "position": [
        -120,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 40,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "ContentLabel",
         "position": [
          90,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetDexButton",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 100,
         "height": 50,
         "depth": 5
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6,
           "text": "Dex"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetIndividualContainer",
     "position": [
      260,
      -80,
      0
     ],
     "children": [
      {
       "name": "IndividualTitleLabel1",
       "position": [
        -80,
        120,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "HP"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualTitleLabel2",
       "position": [
        -80,
        76,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "Attack"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualTitleLabel3",
       "position": [
        -80,
        32,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "Defence"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualTitleLabel4",
       "position": [
        -80,
        -12,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "Sp. Attack"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualTitleLabel5",
       "position": [
        -80,
        -56,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "Sp. Defence"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualTitleLabel6",
       "position": [
        -80,
        -100,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": "Speed"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 30,
           "fontSize": 22,
           "depth": 6
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NextButton",
   "position": [
    0,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 200,
     "height": 64,
     "depth": 5
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 180,
       "height": 30,
       "fontSize": 22,
       "depth": 6,
       "text": "Next"
      }
     ]
    }
   ]
  }
 ]
}
